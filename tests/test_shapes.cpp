// The document's points: drawn in the order added, owned and freed by the document.
#include <gtest/gtest.h>

#include <QOpenGLContext>
#include <map>

#include "app/korvadoc.h"
#include "harness/korva_session.h"
#include "scene/shape.h"
#include "support/gl_feedback.h"

namespace {

// Records how often each shape is destroyed.
class CountedShape : public CShape {
public:
    explicit CountedShape(std::map<int, int>& destroyed, int id) : m_destroyed(destroyed), m_id(id) {}
    // operator[] starts a missing id at 0, so a shape freed twice reads 2 and one never freed has
    // no entry at all.
    ~CountedShape() override { ++m_destroyed[m_id]; }
    void Draw() override {}

private:
    // Held by reference: the map must outlive every shape that counts into it.
    std::map<int, int>& m_destroyed;
    int m_id;
};

// Ids run from 0 to count - 1, and the document takes over each shape, so callers delete none of
// them.
void AddCounted(CKorvaDoc* doc, std::map<int, int>& destroyed, int count) {
    for (int id = 0; id < count; ++id) doc->AddShape(new CountedShape(destroyed, id));
}

CKorvaDoc* NewDocument() { return static_cast<CKorvaDoc*>(RUNTIME_CLASS(CKorvaDoc)->CreateObject()); }

// Compared as a whole map, so a leaked shape (missing key) fails as surely as a double free (value
// 2). For 3 it is {0:1, 1:1, 2:1}.
std::map<int, int> EachOnce(int count) {
    std::map<int, int> once;
    for (int id = 0; id < count; ++id) once[id] = 1;
    return once;
}

}  // namespace

TEST(Shapes, PointsAreDrawnOneVertexEachInTheOrderAdded) {
    KorvaSession korva;
    CKorvaDoc* doc = korva.Doc();
    EXPECT_TRUE(RecordFeedback(korva, [&] { korva.WithContext([&] { doc->DrawAll(); }); }).empty())
        << "an empty list draws nothing";

    // The three points differ in every coordinate, so a swapped order or axis shows up in the
    // comparison below.
    const double points[3][3] = {{0.5, 0.25, 0.0}, {-0.5, 0.0, 0.5}, {0.0, -0.75, -0.25}};
    for (const auto& p : points) doc->AddShape(new CPoint3D(p[0], p[1], p[2]));
    const auto primitives = RecordFeedback(korva, [&] { korva.WithContext([&] { doc->DrawAll(); }); });
    // Fatal on a wrong count, because the loop indexes primitives up to 2.
    ASSERT_EQ(primitives.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(primitives[i].IsPoint());
        const FeedbackVertex expected = Project(korva, points[i][0], points[i][1], points[i][2]);
        EXPECT_NEAR(primitives[i].vertices[0].x, expected.x, 0.01) << i;
        EXPECT_NEAR(primitives[i].vertices[0].y, expected.y, 0.01) << i;
        EXPECT_NEAR(primitives[i].vertices[0].z, expected.z, 1e-6) << i;
    }
}

TEST(Shapes, ClearShapesDestroysEachOnceWithNoContextCurrent) {
    KorvaSession korva;
    CKorvaDoc* doc = korva.Doc();
    // Destroyed before korva, being declared later, so the document must be emptied before the
    // test ends or the shapes would count into a dead map.
    std::map<int, int> destroyed;
    ASSERT_EQ(QOpenGLContext::currentContext(), nullptr);
    doc->ClearShapes();
    EXPECT_TRUE(doc->m_shapes.IsEmpty());

    AddCounted(doc, destroyed, 12);  // more than one block of list nodes
    doc->ClearShapes();
    EXPECT_EQ(destroyed, EachOnce(12));
    EXPECT_TRUE(doc->m_shapes.IsEmpty());
    doc->ClearShapes();
    EXPECT_EQ(destroyed, EachOnce(12)) << "a cleared list frees nothing again";
}

TEST(Shapes, TheDocumentFreesWhatItStillHolds) {
    std::map<int, int> destroyed;
    CKorvaDoc* held = NewDocument();
    AddCounted(held, destroyed, 3);
    delete held;
    EXPECT_EQ(destroyed, EachOnce(3));

    // The second document's ids start at 0 again; counts left from the first would make them 2.
    destroyed.clear();
    CKorvaDoc* cleared = NewDocument();
    AddCounted(cleared, destroyed, 2);
    cleared->ClearShapes();
    delete cleared;
    EXPECT_EQ(destroyed, EachOnce(2)) << "a cleared document frees none of them again";
}
