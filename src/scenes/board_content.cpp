/*
 * Builds the board's scene objects and wires them into one GameManager, which is returned to the
 * caller. Build creates the manager first and fills its data and layout fields, then makes the
 * trash and the hidden tiles. Last it hands the manager to BuildFlightLine and BuildEndLine, which
 * add their own nodes and store pointers to them in it. Positions and drawing orders come from
 * SceneLayout, the game data from the tables.
 */
#include "scenes/board_content.h"

#include "board/game_manager.h"
#include "board/node_component.h"
#include "platform/render/animation_player.h"
#include "platform/render/particle_effect.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/world_text.h"
#include "platform/scene_object.h"
#include "platform/tween/tween.h"
#include "scenes/board_templates.h"
#include "board/locked_cells.h"
#include "scenes/scene_factory.h"
#include "scenes/scene_layout.h"
#include "settings/top_safe_area.h"

namespace pelorin {

namespace {
using L = SceneLayout;
using Order = SceneLayout::Order;
}  // namespace

GameManager& BoardContent::Build(const GameCatalogue::Tables& tables, AnimationPlayer* coinShake) {
    auto& board = SceneObject::Create("GameManager")->AddComponent<GameManager>();
    // Despite the field's name this is a template, not a node: no grid cell is created here, just
    // the recipe for one.
    board._TransformNode = BoardTemplates::Cell(tables);
    board._TransformStartPosition = SceneFactory::Node("Board", nullptr, L::BoardCentre);
    board._MaxRow = L::MaxRow;
    board._MaxColumn = L::MaxColumn;
    board.rewardTimes = 10;
    board._DistanceOffset = L::CellGap;
    board._WidthOffset = L::CellWidth;
    board._HeightOffset = L::CellHeight;
    board._PictureOffset = L::PickOffset;
    board._ItemNodeGroupData = tables.planes;
    board._BaseMovingItemImage = tables.planeFlying;
    board._EquipmentImage = tables.equipment;
    board._LevelData = tables.levels;
    board._AnimationCoin = coinShake;

    SceneObject* trash = SceneFactory::Node("Trash", nullptr, L::TrashPosition);
    SceneFactory::Sprite(*trash, "trash", {L::TrashSprite, L::TrashSprite}, Order::Trash);
    auto& trashNode = trash->AddComponent<NodeComponent>();
    trashNode._PoolId = PoolEnums::PoolId::Trash;
    board._trashNode = &trashNode;
    // It stands beside the coin counter under the top bar, and moves down with them.
    trash->AddComponent<TopSafeArea>()._TransformArea = trash;

    // Where the board will grow: at most MaxColumn - 1 places of its last row are not in use.
    SceneObject* locked = SceneFactory::Node("LockedCells", nullptr);
    auto& tiles = locked->AddComponent<LockedCells>();
    // One tile is enough for each gap a partly filled last row can have: with four columns, a last
    // row holding one cell leaves three gaps.
    for (int i = 0; i < L::MaxColumn - 1; ++i) {
        auto& tile = SceneFactory::SpriteChild("Locked", locked, {}, "cell_locked", {L::CellSprite, L::CellSprite},
                                               Order::Cell);
        // The tiles are made hidden and at their parent's origin, so whoever shows one has to
        // place it as well.
        tile.GetObject().SetActive(false);
        tiles._Tiles.emplace_back(&tile);
    }

    BuildFlightLine(board);
    BuildEndLine(board);
    return board;
}

void BoardContent::BuildFlightLine(GameManager& board) {
    // The runway has no parent, so the turn and scale given to the line below do not touch its
    // picture.
    SceneFactory::SpriteChild("Runway", nullptr, L::RunwayPosition, "flight_line", L::RunwaySprite, Order::Runway);

    SceneObject* line = SceneFactory::Node("FlightLine", nullptr, L::FlightLinePosition);
    // The markers are stacked along the line's y axis: turned, that axis runs along the runway.
    line->GetTransform().SetLocalEulerAngles({0, 0, L::FlightLineTurn});
    line->GetTransform().SetLocalScale(Vector3::One() * L::FlightLineScale);
    board._TransformLine = line;
    board._SpriteBaseActive = "slot_taken";
    board._SpriteBaseDeActive = "slot_free";
    board._OffsetHeightSpriteBaseActive = L::SlotHeight;
    board._OffsetDistanceEachBase = L::SlotGap;
    board._HeightLine = L::FlightLineHeight;
    board._WidthLine = L::FlightLineWidth;

    // The slot counter follows the last marker; turned back so that it reads upright, and starting
    // where the next marker would be centred so that "8/8" clears the last one.
    SceneObject* counter = SceneFactory::Node("SlotCounter", line);
    counter->GetTransform().SetLocalEulerAngles({0, 0, -L::FlightLineTurn});
    // The label inherits the line's scale, so its size is divided by that scale first: at a scale
    // of 0.5, 0.27 becomes 0.54 and is drawn at 0.27 again.
    board._TextBaseActive = &SceneFactory::WorldLabel(*counter, "0/0", 0.27f / L::FlightLineScale, Order::SlotMarker,
                                                      Color::White(), TextAnchor::MiddleLeft);
}

void BoardContent::BuildEndLine(GameManager& board) {
    SceneObject* endLine = SceneFactory::Node("EndLine", nullptr, L::EndLinePosition);
    board._TransformEndLine = endLine;
    board._EndLineRenderer = &SceneFactory::Sprite(*endLine, "end_line", L::EndLineSprite, Order::EndLine);

    // A finished lap shakes the strip.
    auto& shake = endLine->AddComponent<AnimationPlayer>();
    // Off, or the strip would shake as soon as it is enabled instead of when a lap ends.
    shake.playOnEnable = false;
    shake.AddClip({"Shake", 0.2f, false,
                   [](SceneObject& o) {
                       Transform& node = o.GetTransform();
                       // A lap can end while the last shake still runs. Stopping it and restoring
                       // full size first keeps the new shake from starting at a half-shaken scale.
                       Tween::Kill(node);
                       node.SetLocalScale(Vector3::One());
                       Tween::ShakeScale(node, 0.2f, 0.2f, 10, 90, true);
                   },
                   [](SceneObject& o) {
                       // Stopping resets the scale too, since a shake cut short would leave the
                       // strip at an odd size.
                       Tween::Kill(o.GetTransform());
                       o.GetTransform().SetLocalScale(Vector3::One());
                   }});
    board._AnimationEndLine = &shake;

    SceneObject* burstObject = SceneFactory::Node("GoldBurst", endLine);
    auto& burst = burstObject->AddComponent<ParticleEffect>();
    // A burst throws 12 particles that live 0.45 seconds, so the cap of 60 leaves room for five
    // overlapping bursts.
    burst.burstCount = 12;
    burst.speed = 1.8f;
    burst.size = 0.13f;
    burst.lifetime = 0.45f;
    burst.duration = 0.45f;
    burst.endSizeScale = 0.3f;
    burst.gravity = 2.0f;
    burst.startColor = {1.0f, 0.82f, 0.2f, 1};
    burst.playOnEnable = false;
    burst.maxParticles = 60;
    board._FxExploseGold = &burst;
}

}  // namespace pelorin
