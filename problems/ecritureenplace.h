#pragma once
// Patching a record of a fixed-record file ("lecon.lst", "tazmir") in place: the
// other bytes of the file are never touched.

#include <QByteArray>
#include <QString>

// Writes the bytes at an offset of a file, creating the file if it does not exist.
// A file shorter than the offset, or than tailleminimale, is first lengthened with
// blanks; a file created or lengthened is replaced in one step, so a failure never
// leaves it empty or cut. False when the file cannot be opened or the disk takes
// fewer bytes.
bool ecrireenplace(const QString &chemin, qint64 position, const QByteArray &octets, qint64 tailleminimale = 0);
