#pragma once
// Expected texts kept in files under tests/data/, written out by hand and
// read by the tests' _data() functions, so that a test never takes its
// expectation from the table the code itself writes. UTF-8, one record a line.

#include <QFile>
#include <QStringList>
#include <QtGlobal>

#ifndef RO400_TEST_DATA
#error "RO400_TEST_DATA must name the tests/data folder"
#endif

namespace ro400::testing {

// The lines of a data file, line breaks removed.
inline QStringList dataFileLines(const char* name)
{
    QFile file(QStringLiteral(RO400_TEST_DATA "/") + QString::fromLatin1(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read test data %s", name);
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The records of a tab-separated file; lines that are empty or begin with #
// are left out.
inline QList<QStringList> tabSeparatedRecords(const char* name)
{
    QList<QStringList> records;
    for (const QString& line : dataFileLines(name)) {
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
            records << line.split(QLatin1Char('\t'));
    }
    return records;
}

}  // namespace ro400::testing
