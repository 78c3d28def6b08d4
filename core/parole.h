#pragma once
// The speech seam. Texts are read aloud by the installed Parole; the program
// installs a French voice, tests install one that records what it is given. Until
// one is installed there is no voice: nothing is read and nothing offers to read.
//
// Speaking never waits: parler() hands the words over and returns, the voice goes
// on while the pupil types, the timers run and the slow text display writes.

#include <QString>

class Parole {
public:
    virtual ~Parole() = default;
    // Starts reading these words at this speed (words a minute); a reading still
    // going on stops first.
    virtual void parler(const QString &mots, int vitesse) = 0;
    virtual void arreter() = 0;
    virtual bool parle() const = 0;
    // False when no voice works here: the screens then offer no reading.
    virtual bool disponible() const = 0;
};

Parole &parole();
// nullptr puts back the default, which has no voice.
void installerParole(Parole *p);
