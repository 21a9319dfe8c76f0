#pragma once

#include "engine/base/Geometry.h"

#include <string>

// The colours, names and pictures that stand for a quality, a job or a title.
namespace kestrel {

Rgb starToColor(int star);
std::string starToText(int star);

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
