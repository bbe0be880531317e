// Picture slots of the key plan.
#include "core/report/keyplan.h"

namespace varnholt {

int keyPlanPictureCount(const KeyPlan& plan)
{
    int count = 0;
    while (count < KeyPlan::kMaxPictures && !plan.picturePaths[count].empty())
        ++count;
    return count;
}

void removeKeyPlanPicture(KeyPlan& plan, int slot)
{
    if (slot < 0 || slot >= KeyPlan::kMaxPictures)
        return;
    for (int i = slot; i + 1 < KeyPlan::kMaxPictures; ++i) {
        plan.picturePaths[i] = plan.picturePaths[i + 1];
        plan.pictureBoxes[i] = plan.pictureBoxes[i + 1];
    }
    plan.picturePaths[KeyPlan::kMaxPictures - 1].clear();
    plan.pictureBoxes[KeyPlan::kMaxPictures - 1] = PageRect {};
}

} // namespace varnholt
