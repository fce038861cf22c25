// The Intel model tables, one per nominal clock named in the brand text.
#pragma once
#include "modelname/model_rule.h"

namespace quarnex {

extern const ModelTable intelModels1_60;
extern const ModelTable intelModels1_66;
extern const ModelTable intelModels1_86;
extern const ModelTable intelModels1_8;
extern const ModelTable intelModels2_0;
extern const ModelTable intelModels2_13;
extern const ModelTable intelModels2_20;
extern const ModelTable intelModels2_26;
extern const ModelTable intelModels2_30;
extern const ModelTable intelModels2_33;
extern const ModelTable intelModels2_4;
extern const ModelTable intelModels2_50;
extern const ModelTable intelModels2_53;
extern const ModelTable intelModels2_60;
extern const ModelTable intelModels2_66;
extern const ModelTable intelModels2_67;
extern const ModelTable intelModels2_70;

extern const ModelTable intelModels2_80;
extern const ModelTable intelModels2_83;
extern const ModelTable intelModels2_90;
extern const ModelTable intelModels3_00;
extern const ModelTable intelModels3_06;
extern const ModelTable intelModels3_07;
extern const ModelTable intelModels3_10;
extern const ModelTable intelModels3_16;
extern const ModelTable intelModels3_20;
extern const ModelTable intelModels3_30;
extern const ModelTable intelModels3_33;
extern const ModelTable intelModels3_40;
extern const ModelTable intelModels3_46;
extern const ModelTable intelModels3_47;
extern const ModelTable intelModels3_5;
extern const ModelTable intelModels3_60;
extern const ModelTable intelModels3_73;
extern const ModelTable intelModels3_80;

}  // namespace quarnex
