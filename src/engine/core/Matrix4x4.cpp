/*
 * Builds, combines, applies and inverts affine matrices. TRS fills the upper three rows and leaves
 * the bottom row at 0 0 0 1, which MultiplyPoint and inverse take for granted.
 */
#include "engine/core/Matrix4x4.h"

#include <cmath>

namespace engine {

Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion q, Vector3 s) {
    float x = q.x, y = q.y, z = q.z, w = q.w;
    // Rotation matrix of q, which must have unit length; otherwise the result is also scaled or
    // skewed.
    float r[3][3] = {{1 - 2 * (y * y + z * z), 2 * (x * y - w * z), 2 * (x * z + w * y)},
                     {2 * (x * y + w * z), 1 - 2 * (x * x + z * z), 2 * (y * z - w * x)},
                     {2 * (x * z - w * y), 2 * (y * z + w * x), 1 - 2 * (x * x + y * y)}};
    float sc[3] = {s.x, s.y, s.z};
    float tr[3] = {t.x, t.y, t.z};
    Matrix4x4 out;
    for (int i = 0; i < 3; ++i) {
        // Scaling column j applies the scale before the rotation. With scale (2, 1, 1) and 90
        // degrees about z, the point (1, 0, 0) becomes (2, 0, 0) and then (0, 2, 0).
        for (int j = 0; j < 3; ++j) out.m[i][j] = r[i][j] * sc[j];
        out.m[i][3] = tr[i];
    }
    return out;
}

// In A * B applied to a point, B acts first, so a parent's matrix goes on the left.
Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 out;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            float v = 0;
            for (int k = 0; k < 4; ++k) v += m[i][k] * o.m[k][j];
            out.m[i][j] = v;
        }
    return out;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

// Leaves out the translation column, as a direction has no position.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Matrix4x4 Matrix4x4::inverse() const {
    const auto& a = m;
    // The cofactors of the first row serve twice: for the determinant and as the first column of
    // the inverse.
    float c00 = a[1][1] * a[2][2] - a[1][2] * a[2][1];
    float c01 = a[1][2] * a[2][0] - a[1][0] * a[2][2];
    float c02 = a[1][0] * a[2][1] - a[1][1] * a[2][0];
    float det = a[0][0] * c00 + a[0][1] * c01 + a[0][2] * c02;
    Matrix4x4 out;
    // The determinant grows with the cube of a uniform scale: 1e-7 gives about 1e-21 and counts as
    // singular, while 1e-6 gives 1e-18 and is still inverted.
    if (std::fabs(det) < 1e-20f) {
        for (auto& row : out.m)
            for (float& v : row) v = 0;
        return out;
    }
    float id = 1.0f / det;
    out.m[0][0] = c00 * id;
    out.m[0][1] = (a[0][2] * a[2][1] - a[0][1] * a[2][2]) * id;
    out.m[0][2] = (a[0][1] * a[1][2] - a[0][2] * a[1][1]) * id;
    out.m[1][0] = c01 * id;
    out.m[1][1] = (a[0][0] * a[2][2] - a[0][2] * a[2][0]) * id;
    out.m[1][2] = (a[0][2] * a[1][0] - a[0][0] * a[1][2]) * id;
    out.m[2][0] = c02 * id;
    out.m[2][1] = (a[0][1] * a[2][0] - a[0][0] * a[2][1]) * id;
    out.m[2][2] = (a[0][0] * a[1][1] - a[0][1] * a[1][0]) * id;
    // Undoes the translation in the inverted space: scale 2 with offset 6 gives scale 0.5 and
    // offset -3.
    for (int i = 0; i < 3; ++i) out.m[i][3] = -(out.m[i][0] * a[0][3] + out.m[i][1] * a[1][3] + out.m[i][2] * a[2][3]);
    out.m[3][0] = out.m[3][1] = out.m[3][2] = 0;
    out.m[3][3] = 1;
    return out;
}

}  // namespace engine
