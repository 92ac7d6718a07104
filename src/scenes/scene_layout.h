#pragma once
// Where things stand in the main scene. The portrait screen is 720 x 1280 logical pixels and the
// orthographic camera shows 100 of them per world unit, so the world visible on screen runs from
// -3.6 to 3.6 across and from -6.4 to 6.4 up. From the top: the HUD bar, the coin counter, the
// trash, the board, the runway (the flight line) and the bottom HUD row; the track is a rounded
// rectangle around the board and the runway.
#include <array>

#include "platform/math.h"

namespace pelorin {

struct SceneLayout {
    static constexpr float PixelsPerUnit = 100.0f;
    static constexpr float CameraSize = 6.4f;  // half the visible height
    static constexpr float ScreenHalfWidth = 3.6f;

    // Board: capacity, cell size and gap. Sixteen cells is the most any player level uses.
    static constexpr int MaxColumn = 4;
    static constexpr int MaxRow = 4;
    static constexpr float CellWidth = 1.2f;
    static constexpr float CellHeight = 1.2f;
    static constexpr float CellGap = 0.12f;
    // A cell takes touches from W/2 left of its centre to W/2 + D right of it, and from D below its
    // centre to H above it; its pictures are drawn in the middle of that area so that a finger on a
    // plane picks that plane.
    static constexpr Vector3 PickOffset{CellGap * 0.5f, (CellHeight - CellGap) * 0.5f, 0};
    // The grid's origin, chosen so that the drawn board is centred on (0, 0.6).
    static constexpr Vector3 BoardCentre{-PickOffset.x, 0.6f - PickOffset.y, 0};
    static constexpr float CellSprite = 1.2f;
    static constexpr float PlaneOnCellSprite = 1.1f;
    static constexpr float BoxSprite = 1.0f;

    // The trash is addressed as column 3 of the row above the grid: it stands where that cell's
    // touches land on the full four-column board.
    static constexpr Vector3 TrashPosition{BoardCentre.x + (CellWidth + CellGap) * 1.5f + PickOffset.x, 3.95f, 0};
    static constexpr float TrashSprite = 1.0f;

    // Flight line: a runway under the board. The drop rectangle reaches from just below the
    // board's lowest touch area down past the runway; the slot markers sit along the runway.
    static constexpr Vector3 RunwayPosition{0, -2.85f, 0};  // level with the flight line: its markers run along the middle
    static constexpr Vector2 RunwaySprite{5.4f, 0.82f};
    // Half the width of the runway picture's clear middle band, between its threshold bars
    // (x 60 to 540 of the picture's 600).
    static constexpr float RunwayClearHalfWidth = RunwaySprite.x * 0.4f;
    // The markers' row is not centred on the line's node (a marker's own offset, and the counter
    // after the last one), so the node sits left of the runway's middle to centre eight markers
    // and "8/8" between the threshold bars.
    static constexpr Vector3 FlightLinePosition{-0.24f, -2.85f, 0};
    static constexpr float FlightLineWidth = 6.0f;
    static constexpr float FlightLineHeight = 1.6f;
    // The markers are laid out along the flight line's own y axis, which the scene turns to run
    // along the runway; the line's node is scaled so that eight markers and their counter fit in
    // the runway's clear band with room to spare.
    static constexpr float FlightLineTurn = -90.0f;
    static constexpr float FlightLineScale = 0.36f;
    static constexpr float SlotHeight = 1.0f;  // in the line's scaled space
    static constexpr float SlotGap = 0.1f;

    // The track, in track order (clockwise on screen). Marker 0 is the end line, where every lap
    // ends and pays; the entry marker lies under the runway.
    static constexpr std::array<Vector3, 26> TrackMarkers{{
        {3.15f, 0.6f, 0},    {3.15f, -0.9f, 0},   {3.15f, -2.4f, 0},   {3.15f, -3.25f, 0},
        {2.97f, -3.67f, 0},  {2.55f, -3.85f, 0},  {1.3f, -3.85f, 0},   {0.0f, -3.85f, 0},
        {-1.3f, -3.85f, 0},  {-2.55f, -3.85f, 0}, {-2.97f, -3.67f, 0}, {-3.15f, -3.25f, 0},
        {-3.15f, -2.4f, 0},  {-3.15f, -0.9f, 0},  {-3.15f, 0.6f, 0},   {-3.15f, 2.1f, 0},
        {-3.15f, 2.95f, 0},  {-2.97f, 3.37f, 0},  {-2.55f, 3.55f, 0},  {-1.3f, 3.55f, 0},
        {0.0f, 3.55f, 0},    {1.3f, 3.55f, 0},    {2.55f, 3.55f, 0},   {2.97f, 3.37f, 0},
        {3.15f, 2.95f, 0},   {3.15f, 2.1f, 0},
    }};
    static constexpr int TrackEntryMarker = 7;
    static constexpr Vector3 EndLinePosition = TrackMarkers[0];
    static constexpr Vector2 EndLineSprite{0.9f, 0.18f};
    static constexpr float FlyingPlaneSprite = 0.8f;
    static constexpr float FlyingBadgeSprite = 0.24f;
    static constexpr Vector3 FlyingBadgeOffset{-0.3f, 0.26f, 0};

    // World texts under the HUD bar: the coin counter on a dark pill (the sky behind it has white
    // clouds), the profit per second below it. The pill stays centred and narrow enough that its
    // icon clears the challenge button on the left and the pill clears the trash on the right.
    static constexpr Vector3 CoinCounterPosition{0.0f, 4.62f, 0};
    static constexpr Vector2 CoinCounterSprite{2.8f, 0.72f};
    static constexpr Vector3 CoinIconPosition{-1.25f, 4.62f, 0};
    static constexpr Vector3 CoinTextPosition{-0.8f, 4.62f, 0};
    static constexpr float CoinTextSize = 0.42f;  // "888.888K" fits the pill
    static constexpr Vector3 ProfitTextPosition{0.0f, 4.05f, 0};

    // Drawing order, back to front.
    struct Order {
        static constexpr int Background = -100;
        static constexpr int Track = -60;
        static constexpr int Decoration = -50;
        static constexpr int Runway = -10;
        static constexpr int SlotMarker = 0;  // the board makes the markers with the default order
        static constexpr int Cell = 1;
        static constexpr int CellIcon = 2;
        static constexpr int CellAway = 3;
        static constexpr int CellOutline = 4;
        static constexpr int Trash = 5;
        static constexpr int EndLine = 6;
        static constexpr int PlaneOnCell = 10;
        static constexpr int Box = 11;
        static constexpr int FlyingPlane = 20;  // plus the plane's level
        static constexpr int FlyingBadge = 70;
        static constexpr int Effect = 80;
        static constexpr int CoinText = 90;
        static constexpr int FlyingReward = 95;
    };
};

}  // namespace pelorin
