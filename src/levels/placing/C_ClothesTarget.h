#pragma once
// The cupboard's highlight: places in columns (the x of each pos entry) and rows
// (posTargetY), and a memory of the last two items placed, which the cupboard manager moves
// under mh_parent when it exchanges the cupboard's moving part.

#include <vector>

#include "levels/placing/TargetHighlight.h"

class C_ClothesTarget : public TargetHighlight {
public:
    engine::GameObject* mh_parent = nullptr;
    std::vector<engine::GameObject*> mh_used;  // 2
    int _indexObj = 0;
    std::vector<float> posTargetY;
    int _indexY = 0;

    void Fields(engine::FieldList& f) override {
        f("mh_target", mh_target);
        f("ms_spriteRenderer", ms_spriteRenderer);
        f("mh_parent", mh_parent);
        f("mh_used", mh_used);
        f("_color", _color);
        f("_indexPos", _indexPos);
        f("_indexObj", _indexObj);
        f("pos", pos);
        f("posTargetY", posTargetY);
        f("_indexY", _indexY);
    }

    void StartGame();
    void ActivGame(int id);
    engine::Vec3 ChangePos(engine::GameObject* usedObj);
    void ClearIndex();
    void ClearObj();

private:
    static constexpr float kGhostDepth = -0.1f;
    engine::Vec3 Cell() const;  // column _indexPos, row _indexY
};
