/*
 * Places a box, circle or polygon in the world and answers point, nearest-point, ray and circle
 * queries on it. Assign and Rebuild turn the local shape and pose into world geometry, and the
 * queries read only that result, so Rebuild has to run after a change of shape, offset or pose.
 * Each query picks its branch by the shape held, with the polygon as the last case. OverlapCircle
 * is built on ClosestPoint, and the polygon branches share PolygonContains.
 */
#include "engine/physics/Collider.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Below this a ray runs parallel to a side or an edge.
constexpr float kParallelEpsilon = 1e-9f;

// Positive when b lies counter-clockwise of a, and zero when the two are parallel.
float Cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

glm::vec2 Rotate(glm::vec2 v, float cosine, float sine) {
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

RayHit HitAtOrigin(glm::vec2 origin, glm::vec2 direction) {
    return {true, origin, -direction, 0.0f};
}

}  // namespace

void Collider::Assign(const ColliderDef& def, ColliderHandle newHandle) {
    handle = newHandle;
    shape = def.shape;
    offset = def.offset;
    pose = def.pose;
    layer = def.layer;
    enabled = def.enabled;
    owner = def.owner;
    alive = true;
    Rebuild();
}

// Refreshes only the fields of the shape now held. Those of a previous shape keep old values, so
// readers must check the shape first.
void Collider::Rebuild() {
    const float cosine = std::cos(pose.rotation);
    const float sine = std::sin(pose.rotation);
    const auto toWorld = [&](glm::vec2 local) {
        return pose.position + Rotate(local * pose.scale, cosine, sine);
    };
    center = toWorld(offset);
    axisX = {cosine, sine};
    axisY = {-sine, cosine};
    if (const auto* box = std::get_if<BoxShape>(&shape)) {
        // The absolute value keeps half sizes positive under a mirroring scale: size 4 by 2 with
        // scale -1, 1 gives 2 by 1.
        halfSize = glm::abs(box->size * pose.scale) * 0.5f;
        // Projects the turned box onto the world axes. Half sizes 2 and 1 turned by 90 degrees
        // reach 1 along x and 2 along y.
        const glm::vec2 reach = glm::abs(axisX) * halfSize.x + glm::abs(axisY) * halfSize.y;
        bounds = {center - reach, center + reach};
    } else if (const auto* circle = std::get_if<CircleShape>(&shape)) {
        // A circle stays a circle under uneven scale, taking the larger factor: radius 0.5 with
        // scale 2, 3 becomes 1.5.
        radius =
            std::abs(circle->radius) * std::max(std::abs(pose.scale.x), std::abs(pose.scale.y));
        bounds = {center - radius, center + radius};
    } else {
        const auto& points = std::get<PolygonShape>(shape).points;
        corners.resize(points.size());
        for (std::size_t i = 0; i < points.size(); ++i) corners[i] = toWorld(offset + points[i]);
        bounds = {center, center};
        if (!corners.empty()) {
            // Starts from a real corner, since merging into the centre would stretch the box to a
            // point the outline may not reach.
            bounds = {corners[0], corners[0]};
            for (const glm::vec2 corner : corners) bounds = bounds.Merged({corner, corner});
        }
    }
}

bool Collider::PolygonContains(glm::vec2 point) const {
    if (corners.size() < 3) return false;
    // Even-odd rule, so a concave outline holds exactly what it encloses.
    bool inside = false;
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const glm::vec2 a = corners[i];
        const glm::vec2 b = corners[j];
        // A corner level with the point counts as below it, so a ray through a shared corner is
        // not counted twice. Level edges fail this test too, which keeps the division from being
        // by zero.
        if ((a.y > point.y) != (b.y > point.y) &&
            point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

bool Collider::OverlapPoint(glm::vec2 point) const {
    if (!bounds.Contains(point)) return false;
    if (std::holds_alternative<BoxShape>(shape)) {
        const glm::vec2 d = point - center;
        return std::abs(glm::dot(d, axisX)) <= halfSize.x &&
               std::abs(glm::dot(d, axisY)) <= halfSize.y;
    }
    if (std::holds_alternative<CircleShape>(shape)) {
        const glm::vec2 d = point - center;
        return glm::dot(d, d) <= radius * radius;
    }
    return PolygonContains(point);
}

glm::vec2 Collider::ClosestPoint(glm::vec2 point) const {
    if (std::holds_alternative<BoxShape>(shape)) {
        const glm::vec2 d = point - center;
        const float x = glm::clamp(glm::dot(d, axisX), -halfSize.x, halfSize.x);
        const float y = glm::clamp(glm::dot(d, axisY), -halfSize.y, halfSize.y);
        return center + axisX * x + axisY * y;
    }
    if (std::holds_alternative<CircleShape>(shape)) {
        const glm::vec2 d = point - center;
        const float length = glm::length(d);
        // Past this return the length exceeds the radius, so the division below cannot be by zero.
        if (length <= radius) return point;
        return center + d * (radius / length);
    }
    if (corners.empty()) return center;
    if (corners.size() == 1) return corners[0];
    if (PolygonContains(point)) return point;
    glm::vec2 best = corners[0];
    float bestDistance = std::numeric_limits<float>::infinity();
    // Two corners share one segment; going round would only test it again backwards.
    const std::size_t edges = corners.size() == 2 ? 1 : corners.size();
    for (std::size_t i = 0; i < edges; ++i) {
        const glm::vec2 candidate =
            ClosestPointOnSegment(point, corners[i], corners[(i + 1) % corners.size()]);
        const glm::vec2 d = candidate - point;
        const float distance = glm::dot(d, d);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = candidate;
        }
    }
    return best;
}

RayHit Collider::Raycast(glm::vec2 origin, glm::vec2 direction, float maxDistance) const {
    const float length = glm::length(direction);
    // The negated comparisons turn away NaN as well as zero lengths and negative distances.
    if (!(length > 0.0f) || !(maxDistance >= 0.0f)) return {};
    const glm::vec2 dir = direction / length;

    if (std::holds_alternative<BoxShape>(shape)) {
        // Slabs in the box's own frame.
        const glm::vec2 o{glm::dot(origin - center, axisX), glm::dot(origin - center, axisY)};
        const glm::vec2 d{glm::dot(dir, axisX), glm::dot(dir, axisY)};
        float enter = -std::numeric_limits<float>::infinity();
        float exit = std::numeric_limits<float>::infinity();
        glm::vec2 enterNormal{0.0f};
        for (int axis = 0; axis < 2; ++axis) {
            const float half = halfSize[axis];
            // A ray parallel to this pair of sides either misses altogether or is not limited by
            // them.
            if (std::abs(d[axis]) < kParallelEpsilon) {
                if (std::abs(o[axis]) > half) return {};
                continue;
            }
            float near = (-half - o[axis]) / d[axis];
            float far = (half - o[axis]) / d[axis];
            if (near > far) std::swap(near, far);
            // The ray is inside only once it has entered both slabs, so the later entry wins and
            // its side gives the normal. With half size 1, a ray from x = -5 along +x enters at 4
            // and leaves at 6.
            if (near > enter) {
                enter = near;
                enterNormal = {0.0f, 0.0f};
                enterNormal[axis] = d[axis] > 0.0f ? -1.0f : 1.0f;
            }
            exit = std::min(exit, far);
        }
        // Leaving one slab before entering the other is a miss, and a negative exit puts the box
        // behind the ray.
        if (exit < enter || exit < 0.0f) return {};
        if (enter <= 0.0f) return HitAtOrigin(origin, dir);
        if (enter > maxDistance) return {};
        return {true, origin + dir * enter, axisX * enterNormal.x + axisY * enterNormal.y, enter};
    }

    if (std::holds_alternative<CircleShape>(shape)) {
        const glm::vec2 m = origin - center;
        const float c = glm::dot(m, m) - radius * radius;
        if (c <= 0.0f) return HitAtOrigin(origin, dir);
        const float b = glm::dot(m, dir);
        const float discriminant = b * b - c;
        // The origin is outside by now, so a positive b means heading away from the centre. A
        // negative discriminant means the line passes the circle by.
        if (b > 0.0f || discriminant < 0.0f) return {};
        // The smaller root is the near side. For radius 1 and a centre 5 ahead, b is -5 and c is
        // 24, so t is 5 - 1 = 4.
        const float t = -b - std::sqrt(discriminant);
        if (t > maxDistance) return {};
        const glm::vec2 point = origin + dir * t;
        return {true, point, glm::normalize(point - center), t};
    }

    if (PolygonContains(origin)) return HitAtOrigin(origin, dir);
    RayHit best;
    best.distance = std::numeric_limits<float>::infinity();
    const std::size_t edges = corners.size() < 2 ? 0 : corners.size() == 2 ? 1 : corners.size();
    for (std::size_t i = 0; i < edges; ++i) {
        const glm::vec2 a = corners[i];
        const glm::vec2 edge = corners[(i + 1) % corners.size()] - a;
        const float denominator = Cross(dir, edge);
        if (std::abs(denominator) < kParallelEpsilon) continue;
        // Solves origin + dir * t = a + edge * s, where t is the distance along the ray and s the
        // fraction along the edge.
        const float t = Cross(a - origin, edge) / denominator;
        const float s = Cross(a - origin, dir) / denominator;
        if (t < 0.0f || t > maxDistance || s < 0.0f || s > 1.0f || t >= best.distance) continue;
        glm::vec2 normal = glm::normalize(glm::vec2{edge.y, -edge.x});
        // Corners may run in either direction, so the normal is turned to face the ray.
        if (glm::dot(normal, dir) > 0.0f) normal = -normal;
        best = {true, origin + dir * t, normal, t};
    }
    // Without a hit, best still holds an infinite distance, so a default answer is returned in its
    // place.
    return best.hit ? best : RayHit{};
}

bool Collider::OverlapCircle(glm::vec2 circleCenter, float circleRadius) const {
    // A cheap rejection by the grown bounds before the nearest point is worked out.
    if (!bounds.Expanded(glm::vec2{circleRadius}).Contains(circleCenter)) return false;
    const glm::vec2 d = ClosestPoint(circleCenter) - circleCenter;
    return glm::dot(d, d) <= circleRadius * circleRadius;
}

}  // namespace engine
