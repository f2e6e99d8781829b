#pragma once
// The maker's identity shown in the about window. Fictional; the addresses
// use names reserved for examples.

namespace ro400::maker {

inline constexpr const char* kCompany = "Nordlicht Stromtechnik GmbH";
inline constexpr const char* kStreet = "Musterweg 12";
inline constexpr const char* kTown = "12345 Beispielstadt, Germany";
inline constexpr const char* kPhone = "Phone  +49 (0)000 000000-0";
inline constexpr const char* kFax = "Fax      +49 (0)000 000000-9";
inline constexpr const char* kMail = "service@example.com";
inline constexpr const char* kWeb = "www.example.com";

}  // namespace ro400::maker
