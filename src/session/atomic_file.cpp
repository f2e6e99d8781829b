#include "session/atomic_file.h"

#include <QFile>
#include <QSaveFile>

namespace ro400::session {

std::optional<std::string> writeFileAtomically(const std::string& path, std::string_view text)
{
    // Written beside the target and renamed over it only when complete.
    // Unbuffered, so a short write is seen here and retried until the system
    // names its error; a buffered QSaveFile may drop the rest of a short
    // write and still commit a cut file.
    QSaveFile file(QFile::decodeName(QByteArray::fromStdString(path)));
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    for (qint64 done = 0; written && done < qint64(text.size());) {
        const qint64 n = file.write(text.data() + done, qint64(text.size()) - done);
        written = n > 0;
        done += n;
    }
    if (written && file.commit())
        return std::nullopt;
    const std::string error = file.errorString().toStdString();
    file.cancelWriting();
    return error;
}

}  // namespace ro400::session
