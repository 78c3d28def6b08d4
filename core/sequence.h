#pragma once
// What an activity (written problems, investigations, constructions) needs of the
// lesson's sequence, without knowing the sequencer that walks the pupil's programme:
// the menus while the pupil works, its result handed back when it is over, and the
// move to what comes next. The main window installs the sequencer the program gives
// it; until then a silent one stands in (tests of a lone activity screen).

// The menus while a pupil works at an activity: colours on, the results report once
// a lesson is done, and no way to another lesson, the management menus or the guide.
void declarermenusactivite();

// What an activity does when it is over, before the move to what comes next: its
// result character (code 50 + resultat, or none when resultat < 0) at the lesson's
// place in its result string, its percentage in the day's tallies, and indexactivite
// on the next activity. genre: 0 written problems, 1 investigations, 2 constructions.
// The screen resets its own in-progress fields.
void rendreactivite(int genre, int resultat, int pourcentage);

class Sequence {
public:
    virtual ~Sequence() = default;
    // Opens the screen of the next activity that can take place, or ends the programme.
    virtual void suivante() = 0;
};

// The sequence in use; until one is installed, a silent one.
Sequence &sequence();
void installerSequence(Sequence *s);
