#pragma once

#include "records/MaterialBase.h"

#include <vector>

// The record of a single-line text (type 12) or colourful text (type 33) material.
// Colours are 0xRRGGBB.
struct SingleLineTxtData : MaterialBase {
    std::string animationname;
    bool isTopTxt = false;
    bool closeMove = false;
    int SimpleTxtType = 402;
    int AnimationTime = 5000;
    bool BeBold = false;
    bool BeItalic = false;
    bool BeUnderline = false;
    bool FromFile = false;
    std::string FilePath;
    bool SwitchToSimpleTxtMode = true;
    int BorderStyle = 0;
    int WenliAnimationType = 0;
    int AnimationSpeed = 5;
    int BorderWidth = 10;
    int WenliSpeed = 7;
    int FontSize = 42;
    int FontWidth = 100;
    int FontColor = 0xFFFFFF;
    int TxtColorMode = 0;
    std::vector<int> FontColorList;
    int TxtEffect = 0;
    int TxtColorTemplate = 3;
    int FontSpace = 1;
    std::string Font = "Arial";
    int x = 0;
    int y = 0;
    std::string simpletext;
    int viewwidth = 128;
    int viewheight = 64;
    int Times = 1;
    int RotateDirection = 0;

    // 12 for the single-line text, 33 for the colourful text: the default text differs.
    explicit SingleLineTxtData(int type = 12);
    int serialize(ILedFile& archive, bool save);
};

// Copies how a text looks and moves: font, colours, effects, place and repeats;
// not the text itself, its file, name, border or colour-word template.
void copyTextLook(const SingleLineTxtData& from, SingleLineTxtData& to);
