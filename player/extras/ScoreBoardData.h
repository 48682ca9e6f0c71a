#pragma once

#include <QString>

// Every setting of the sports score board: the game clock and its style, the
// background, the symbol between the scores, and for the master and the visiting
// team two texts, a score, a font, a colour, letter spacings and a back image with
// its place. Coordinates and sizes are pixels of the board, (0, 0) its top-left
// corner; colours are names of the form #rrggbb. The record is kept only in memory,
// by the score manager dialog, and starts from these defaults on every run.
//
// Fields are plain and unguarded: the dialog and the clock write them on the GUI
// thread; what the rendering thread reads is a copy the board view publishes.
struct ScoreBoardData {
    QString totalTime;      // HH:mm:ss; a count-up ends on it, a count-down starts from it
    QString clockTime;      // HH:mm:ss, the clock as drawn; written by the clock
    bool countDown = false;
    int timeX = 0;
    int timeY = 0;          // top of the clock text; its baseline is one font height lower
    QString timeFont = QStringLiteral("Arial");
    int timeSize = 14;
    bool timeBold = false;
    bool timeItalic = false;
    bool timeUnderline = false;
    QString timeColor = QStringLiteral("#ffffff");
    int screenNumber = 1;   // 0: every screen, else the screen with this screenId
    QString backColor = QStringLiteral("#000000");
    bool backTransparent = false;
    bool yardInterchange = false; // visiting side drawn on the left, master on the right

    QString masterFont = QStringLiteral("Arial");
    int masterSize = 14;
    bool masterBold = false;
    bool masterItalic = false;
    bool masterUnderline = false;
    QString masterColor = QStringLiteral("#ffffff");
    QString masterText1;    // line above the score
    int masterPitch1 = 0;   // word and letter spacing of masterText1, pixels
    QString masterText2;    // line below the score
    int masterPitch2 = 0;
    int masterScore = 0;
    QString masterBackImage;
    int masterX = 0;
    int masterY = 0;
    int masterWidth = 48;
    int masterHeight = 48;

    QString symbolText = QStringLiteral(":");
    int symbolX = 0;        // centre of the score line; negative: middle of the board
    int symbolY = 0;        // middle of the score line; negative: middle of the board
    bool backImageDisplay = true;

    QString visitingFont = QStringLiteral("Arial");
    int visitingSize = 14;
    bool visitingBold = false;
    bool visitingItalic = false;
    bool visitingUnderline = false;
    QString visitingColor = QStringLiteral("#ffffff");
    QString visitingText1;
    int visitingPitch1 = 0;
    QString visitingText2;
    int visitingPitch2 = 0;
    int visitingScore = 0;
    QString visitingBackImage;
    int visitingX = 0;      // the visiting back image's place, unused while symmetry is set
    int visitingY = 0;
    int visitingWidth = 48;
    int visitingHeight = 48;
    bool symmetry = true;   // the visiting back image takes the mirror place of the master one

    bool showTime = false;  // draw the clock, and start it when the content is switched on
    bool showScore = false; // draw the symbol and both teams' texts and scores
};
