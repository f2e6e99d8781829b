// Files on a Windows disk under wine: the atomic writer, the bounded reader
// of a configuration file, and what counts as a special file.
#include <gtest/gtest.h>

#include <string>
#include <windows.h>

#include "disk/atomic_file.h"
#include "disk/config_file_reader.h"
#include "disk/stream_file.h"
#include "text/utf16.h"

using namespace ro400;
using windows::utf16FromUtf8;
using windows::utf8FromUtf16;

namespace {

// Configuration text with CRLF line ends, used both as the bytes written and as the bytes expected
// back.
const std::string kConfig = "config\r\n0050002040020\r\n000000004001E21E\r\nAE081DDD12F256\r\n";

// A folder of its own under the temporary folder, removed with its files.
struct TemporaryFolder {
    std::string path;
    // The process id in the folder name keeps concurrent test runs apart. GetTempPathW ends its
    // path with a backslash, so the name is appended directly.
    TemporaryFolder()
    {
        wchar_t base[MAX_PATH];
        ::GetTempPathW(MAX_PATH, base);
        path = utf8FromUtf16(base) + "ro400-disk-" + std::to_string(::GetCurrentProcessId());
        ::CreateDirectoryW(utf16FromUtf8(path).c_str(), nullptr);
    }
    // Deletes each file it finds before removing the folder, since RemoveDirectoryW removes only
    // an empty folder.
    ~TemporaryFolder()
    {
        WIN32_FIND_DATAW found;
        const HANDLE search = ::FindFirstFileW(utf16FromUtf8(path + "\\*").c_str(), &found);
        if (search != INVALID_HANDLE_VALUE) {
            do
                ::DeleteFileW(utf16FromUtf8(path + "\\" + utf8FromUtf16(found.cFileName)).c_str());
            while (::FindNextFileW(search, &found));
            ::FindClose(search);
        }
        ::RemoveDirectoryW(utf16FromUtf8(path).c_str());
    }
    std::string file(const std::string& name) const { return path + "\\" + name; }
    // Skips folder entries, so "." and ".." are not counted. A count of 1 shows the writer left no
    // temporary file beside its target.
    int fileCount() const
    {
        int count = 0;
        WIN32_FIND_DATAW found;
        const HANDLE search = ::FindFirstFileW(utf16FromUtf8(path + "\\*").c_str(), &found);
        if (search == INVALID_HANDLE_VALUE)
            return 0;
        do
            count += (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? 0 : 1;
        while (::FindNextFileW(search, &found));
        ::FindClose(search);
        return count;
    }
};

// Reads up to 65536 bytes in one call and trims to what was read. A file that cannot be opened
// yields "(missing)", so a comparison fails with a readable value.
std::string contents(const std::string& path)
{
    const HANDLE file = ::CreateFileW(utf16FromUtf8(path).c_str(), GENERIC_READ, FILE_SHARE_READ,
                                      nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return "(missing)";
    std::string text(65536, '\0');
    DWORD got = 0;
    ::ReadFile(file, text.data(), static_cast<DWORD>(text.size()), &got, nullptr);
    ::CloseHandle(file);
    text.resize(got);
    return text;
}

}  // namespace

TEST(WindowsDisk, ANewFileHoldsExactlyTheBytesWritten)
{
    TemporaryFolder folder;
    const std::string path = folder.file("Gerät Prüfstand.txt");  // a name beyond ASCII
    EXPECT_EQ(disk::writeFileAtomically(path, kConfig), std::nullopt);
    EXPECT_EQ(contents(path), kConfig);
    EXPECT_EQ(folder.fileCount(), 1);  // nothing left beside it
}

TEST(WindowsDisk, AnExistingFileIsReplacedWhole)
{
    TemporaryFolder folder;
    const std::string path = folder.file("unit.txt");
    // A longer old file (5000 bytes) first, so leftover bytes would show if the replacement did
    // not replace it whole.
    ASSERT_EQ(disk::writeFileAtomically(path, std::string(5000, 'x')), std::nullopt);
    EXPECT_EQ(disk::writeFileAtomically(path, kConfig), std::nullopt);
    EXPECT_EQ(contents(path), kConfig);
    EXPECT_EQ(folder.fileCount(), 1);
}

// A name relative to the working folder, as a command line gives it.
TEST(WindowsDisk, AFileNamedRelativeToTheWorkingFolderIsReplaced)
{
    TemporaryFolder folder;
    wchar_t before[MAX_PATH];
    ::GetCurrentDirectoryW(MAX_PATH, before);
    // The working folder is restored before the checks, so the folder is no longer current when
    // its destructor removes it.
    ASSERT_TRUE(::SetCurrentDirectoryW(utf16FromUtf8(folder.path).c_str()));
    const auto first = disk::writeFileAtomically("unit.txt", std::string(5000, 'x'));
    const auto second = disk::writeFileAtomically("unit.txt", kConfig);
    ::SetCurrentDirectoryW(before);
    EXPECT_EQ(first, std::nullopt);
    EXPECT_EQ(second, std::nullopt);
    EXPECT_EQ(contents(folder.file("unit.txt")), kConfig);
    EXPECT_EQ(folder.fileCount(), 1);
}

TEST(WindowsDisk, AFileThatCannotBeWrittenSaysWhyAndLeavesNothing)
{
    TemporaryFolder folder;
    // The parent folder does not exist, so the write must fail with a non-empty reason and leave
    // no file.
    const auto error = disk::writeFileAtomically(folder.file("no such folder\\unit.txt"), kConfig);
    ASSERT_TRUE(error.has_value());
    EXPECT_FALSE(error->empty());
    EXPECT_EQ(folder.fileCount(), 0);
}

TEST(WindowsDisk, AConfigurationFileIsReadAsItsLines)
{
    TemporaryFolder folder;
    const std::string path = folder.file("unit.txt");
    ASSERT_EQ(disk::writeFileAtomically(path, kConfig), std::nullopt);
    const ConfigFileRead read = readConfigFile(path);
    ASSERT_TRUE(read.ok) << read.error;
    // bytesRead counts the whole file, and the lines must equal splitConfigLines of the same text.
    EXPECT_EQ(read.bytesRead, kConfig.size());
    EXPECT_EQ(read.lines, splitConfigLines(kConfig));
}

TEST(WindowsDisk, AHugeFileIsReadOnlyUpToTheBound)
{
    TemporaryFolder folder;
    const std::string path = folder.file("huge.txt");
    // Three times the bound: the read still succeeds but stops at exactly kConfigReadBound bytes.
    ASSERT_EQ(disk::writeFileAtomically(path, std::string(kConfigReadBound * 3, 'x')), std::nullopt);
    const ConfigFileRead read = readConfigFile(path);
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(read.bytesRead, kConfigReadBound);
}

TEST(WindowsDisk, AFolderADeviceAndAMissingFileAreRefused)
{
    TemporaryFolder folder;
    const ConfigFileRead directory = readConfigFile(folder.path);
    EXPECT_FALSE(directory.ok);
    EXPECT_EQ(directory.error, "Is a directory");
    // NUL names the Windows null device, which is refused like a folder.
    const ConfigFileRead device = readConfigFile("NUL");
    EXPECT_FALSE(device.ok);
    EXPECT_EQ(device.error, "Invalid argument");
    const ConfigFileRead missing = readConfigFile(folder.file("missing.txt"));
    EXPECT_FALSE(missing.ok);
    EXPECT_FALSE(missing.error.empty());
}

TEST(WindowsDisk, DevicesAndFoldersAreSpecialFilesOnADiskAreNot)
{
    TemporaryFolder folder;
    const std::string path = folder.file("unit.txt");
    ASSERT_EQ(disk::writeFileAtomically(path, kConfig), std::nullopt);
    EXPECT_FALSE(disk::isSpecialFile(path));
    // A missing file does not count as special.
    EXPECT_FALSE(disk::isSpecialFile(folder.file("missing.txt")));
    EXPECT_TRUE(disk::isSpecialFile("NUL"));
    EXPECT_TRUE(disk::isSpecialFile(folder.path));
    // Writing to NUL as a stream succeeds, even though readConfigFile refuses the same name.
    EXPECT_EQ(disk::writeToStream("NUL", kConfig), std::nullopt);
}
