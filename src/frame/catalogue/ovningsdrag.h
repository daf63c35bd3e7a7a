#pragma once
// What sets an exercise apart from the others that share its window, by its
// program number: one row per exercise that has any such trait, beside the
// catalogue that binds the exercise's data file to its window. The windows
// and the drill services read their exercise's row here instead of asking
// for program numbers themselves; an exercise without a row has none of the
// traits (a diagnosis area's files, for one, have none but the swap of
// test 16).

#include <QString>
#include <QtGlobal>

// How the dictation window presents an item.
enum class Diktamsort : quint8 {
    Ingen,     // not a dictation
    Lyssna,    // a German sentence heard, its Swedish meaning read; nothing is written
    Diktamen,  // heard or seen as the pupil chooses, then written
    Hora,      // heard only, then written
    Bokstaver, // heard only, letter by letter ("Buchstabe wiederholen")
};

struct Ovningsdrag
{
    quint16 programtal = 0;
    // The answer field is asked and the question field expected (the
    // diagnosis test of area 16; its practice file is not swapped).
    bool frageSvarBytt = false;
    // Two answers to each item: the two-answer drill and its diagnosis areas.
    bool tvaSvar = false;
    // The gap-filling diagnosis areas: no lamp and no hints; a fixed line
    // (field 3) under the sentence; one sentence field instead of two.
    bool utanHjalp = false;
    bool fastRad = false;
    bool enMening = false;
    // The rules button is offered (in practice, when the rule page exists).
    bool regelknapp = false;
    // Swedish captions: the end panel's buttons and "&Regel" on the rules
    // button (else German, and "&Regeln").
    bool svenska = false;
    // Lines are wrapped for large text (22 points, else 14).
    bool storText = false;
    // The sound sub-directory under LJUD; empty for LJUD itself.
    const char *ljudMapp = "";
    // A sound plays to its end before the exercise goes on (the
    // pronunciation duel).
    bool vantarPaLjud = false;
    // The pronunciation duel (its rule button, its sounds per word).
    bool uttal = false;
    // The pictures of the exercise: the folder of the picture choice
    // ("\BILD\VAXTER\T", "\BILD\DJUR\T"), the one picture of the
    // body-picture questions ("KROPPEN" … in "\BILD\KROPP").
    const char *bildMapp = "";
    const char *kroppsbild = "";
    // The bird exercise: the song of a bird can be heard (from LJUD\BIRDS).
    bool fagelsang = false;
    // The duel's marker: the answer field of the words to be marked ("F" the
    // false friends, "P" … "Z" the sounds of the pronunciation duel).
    const char *markor = "";
    // The duel's words carry their real meaning, shown when the duel is
    // answered (the false friends).
    bool visarBetydelse = false;
    Diktamsort diktam = Diktamsort::Ingen;
    // The diagnosis area whose stored result the praise texts name; 0 none.
    quint16 diagnosOmrade = 0;
    // The item lines carry level numbers (the sentence-part drill's levels).
    bool nivaFil = false;
    // The level-stepping drill's progress file; empty without one.
    const char *stegFil = "";
    // The multiple choice shows the noun-gender rule with a wrong answer.
    bool genusRegel = false;
    // The clock exercise: an item taken from the error queue is its clock.
    bool klocka = false;
    // The record table of a race, with the race's title and question; a
    // program without one keeps the word-list trainer's table.
    const char *loppRubrik = nullptr;
    const char *loppFraga = nullptr;

    bool harLoppRekord() const { return loppRubrik != nullptr; }
};

// The row of a program number; an empty row (no traits) for one without.
const Ovningsdrag &ovningsdrag(quint16 programtal);
