/*
 * Supplies the pieces that list rows are put together from. AddFace gives the pane that the other
 * pieces are placed on, and the picture tile and the text indent are both worked out from that
 * face's height, so they agree with each other.
 */
#include "town/screens/list_rows.h"

#include "engine/ui/list_layout.h"

namespace Town::ListRows {
namespace {

// Leaves kMargin above and below: a face 220 high gets a tile of 220 - 44 = 176.
float TileSide(const Pane& face) {
    return face.Rectangle().Size().y - 2 * kMargin;
}

}  // namespace

// The stack must already carry a ListLayout, since the result of Get is used unchecked.
Pane Climbing(const Pane& stack) {
    stack.Object().Get<ListLayout>()->SetReversed(true);
    return stack;
}

Pane AddFace(GameObject& row, const Theme& theme, float height) {
    return {Pane(row, theme, At::Row(height)).PaintCard().Object(), theme};
}

Image& AddPicture(const Pane& face) {
    const Pane tile = face.Plate("Tile", At::Left(Vec2(TileSide(face)), {kMargin, 0}), face.Colors().paper, 28);
    return tile.Picture({}, At::Fill(12));
}

// The tile plus a margin on each side of it: 176 + 44 = 220 for a face 220 high.
float TextIndent(const Pane& face) {
    return TileSide(face) + 2 * kMargin;
}

Button& AddCollectButton(const Pane& face, const Spot& spot, const DataNode& text) {
    const ChunkyButton collect = face.Button("Collect", spot, {.text = text.AsText()});
    collect.pane.Object().SetActive(false);
    return collect.button;
}

Pane AddTick(const Pane& parent, const Spot& spot) {
    const Pane mark = parent.Group("Tick", spot);
    mark.Picture(parent.Theme().Shapes().Circle(), At::Fill(), parent.Colors().green);
    // The inset is a fifth of the mark's height, so the spot needs a real size: 96 leaves 19.2
    // around the tick.
    mark.Picture(parent.Theme().Tick(), At::Fill(mark.Rectangle().Size().y / 5));
    return mark;
}

}  // namespace Town::ListRows
