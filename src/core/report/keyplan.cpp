// Picture slots of the key plan.
#include "core/report/keyplan.h"

namespace varnholt {

// Treats the picture slots as a list without a stored length, ended by the first empty path.
// Removal therefore closes the gap, moving path and box together, and both the next free slot and
// the hit test work from the count. Dropping a picture outside the frame counts as removing it.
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
    // Removing slot 1 from A, B, C, D leaves A, C, D, D after the loop; clearing the last slot
    // then takes away the second D.
    for (int i = slot; i + 1 < KeyPlan::kMaxPictures; ++i) {
        plan.picturePaths[i] = plan.picturePaths[i + 1];
        plan.pictureBoxes[i] = plan.pictureBoxes[i + 1];
    }
    plan.picturePaths[KeyPlan::kMaxPictures - 1].clear();
    plan.pictureBoxes[KeyPlan::kMaxPictures - 1] = PageRect {};
}

int nextKeyPlanPictureSlot(const KeyPlan& plan)
{
    const int count = keyPlanPictureCount(plan);
    return count < KeyPlan::kMaxPictures ? count : -1;
}

int keyPlanPictureAt(const KeyPlan& plan, int x, int y)
{
    int found = -1;
    for (int i = 0; i < keyPlanPictureCount(plan); ++i) {
        if (plan.pictureBoxes[i].contains(x, y))
            found = i;
    }
    return found;
}

bool dropKeyPlanPicture(
    KeyPlan& plan, int slot, std::u16string_view path, int x, int y, int width, int height)
{
    if (slot < 0 || slot >= KeyPlan::kMaxPictures)
        return false;
    if (!plan.frame.contains(x, y)) {
        removeKeyPlanPicture(plan, slot);
        return false;
    }
    plan.picturePaths[slot].set(path);
    plan.pictureBoxes[slot] = { x, y, x + width, y + height };
    return true;
}

ReportMessage tooManyKeyPlanPicturesMessage()
{
    return { u"画像ファイルの貼り付けは最大で4枚です。", u"Warning", ReportIcon::Information,
        ReportButtons::Ok };
}

} // namespace varnholt
