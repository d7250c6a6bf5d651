/*
 * Deals dirt spots their random places and scales them together. Problems in the scene data are
 * logged under the owning component, and unset spots are skipped.
 */
#include "levels/wiping/DirtSpots.h"

#include "levels/placing/StepForm.h"
#include "levels/placing/TakeRandom.h"
#include "platform/engine/Log.h"

namespace wiping {

void Report(const engine::Component& owner, std::string_view what) {
    engine::Log::Error(std::string(owner.TypeName()) + " on " + owner.gameObject().Path() + ": " + std::string(what));
}

void GiveShuffledPlaces(const engine::Component& owner, std::vector<engine::Vec3>& free,
                        const std::vector<engine::Vec3>& candidates, std::string_view candidatesField,
                        const std::vector<engine::GameObject*>& spots, std::string_view spotsField) {
    free.clear();
    free = candidates;
    // A shortage is reported but does not stop the deal: with three places for five spots, the
    // first three are placed and the loop returns at the fourth.
    if (candidates.size() < spots.size())
        Report(owner, "fewer places (" + std::string(candidatesField) + ", " + std::to_string(candidates.size()) +
                          ") than spots (" + std::string(spotsField) + ", " + std::to_string(spots.size()) + ")");
    for (engine::GameObject* spot : spots) {
        if (free.empty()) return;
        // Drawing before the null check means an unset spot uses up a place too.
        engine::Vec3 place = placing::TakeRandom(free);
        if (spot) spot->transform.localPosition = place;
    }
}

void ScaleSpots(const std::vector<engine::GameObject*>& spots, float v) {
    for (engine::GameObject* spot : spots)
        if (spot) spot->transform.localScale = {v, v, 1};
}

engine::Sequence ScaleAlong(const std::vector<engine::GameObject*>& spots, const engine::MotionCurve& curve, float k) {
    // The lambda holds references to the list and the curve, so both must outlive the returned
    // sequence.
    return placing::StepUp(k, [&spots, &curve](float step) { ScaleSpots(spots, curve.Evaluate(step)); });
}

}  // namespace wiping
