#pragma once
// Changing a record of a fixed-record file ("lecon.lst", "tazmir"): the other
// bytes of the file stay as they were, and the file is replaced whole.

#include <QByteArray>
#include <QString>

// Writes the bytes at an offset of a file, creating the file if it does not exist.
// A file shorter than the offset, or than tailleminimale, is first lengthened with
// blanks. The whole new file replaces the old one in one step, so a reader never
// sees it half written and a failure leaves it as it was. False when the file
// cannot be read or the new one cannot be put in place.
bool ecrireenplace(const QString &chemin, qint64 position, const QByteArray &octets, qint64 tailleminimale = 0);
