#pragma once

#include "engine/base/Geometry.h"

#include <string>

// The colours, names and pictures that stand for a quality, a job or a title.
namespace kestrel {

Rgb starToColor(int star);
std::string starToText(int star);

struct QualityLook {
    std::string name;
    Rgb color;
};

// How a prize is announced: by its quality, or as an artifact when it has an `advp`.
QualityLook qualityLook(int star, int advp);

// Resource names; "" for a number that is no job.
std::string getUserImg(int job, int sex);
std::string getUserHeadImg(int job, int sex);
std::string getUserJobIcon(int job);

struct TitleLook {
    Rgb nameColor;
    std::string badge; // "" for none
    Rgb tipsColor;
};

// By the `type` of a row of cfg_chenghao.
TitleLook titleLook(int type);

} // namespace kestrel
