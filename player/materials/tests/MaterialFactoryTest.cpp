/*
 * Checks the table of material makers by type number: known numbers give a fresh object, unknown
 * ones null, and a kind can be added at run time but not over a taken number.
 */
#include "KVPicture.h"
#include "MaterialFactory.h"

#include <gtest/gtest.h>

namespace {

// A kind that arrives later and registers itself.
class LateKind : public MaterialKind<ImageData> {};

TEST(MaterialFactory, MakesPicturesAndNothingForUnknownNumbers)
{
    Material* picture = createMaterial(11);
    ASSERT_NE(dynamic_cast<KVPicture*>(picture), nullptr);
    EXPECT_EQ(picture->data().itemtype, 11);
    EXPECT_EQ(picture->data().MidAnimationTime, 2000);
    EXPECT_EQ(picture->refCount(), 0);
    EXPECT_EQ(picture->window(), nullptr);
    // A new material counts 0 references, so one is taken first for release() to drop the last.
    picture->addRef();
    picture->release();

    // The cast turns -1 into the largest unsigned value.
    for (unsigned type : {0u, 10u, 19u, 34u, 41u, static_cast<unsigned>(-1)})
        EXPECT_EQ(createMaterial(type), nullptr) << type;
}

TEST(MaterialFactory, APictureAnswersItsEnterTransitionAsItsProperty)
{
    Material* picture = createMaterial(11);
    picture->addRef();
    picture->data().EnterAnimationType = 6;
    EXPECT_EQ(picture->integerProperty(), 6);
    picture->release();
}

TEST(MaterialFactory, KindsThatArriveLaterRegisterThemselves)
{
    // Must come before the registration, which fills 38 for later calls.
    EXPECT_EQ(createMaterial(38), nullptr);
    EXPECT_TRUE(registerMaterialKind(38, [] { return static_cast<Material*>(new LateKind()); }));
    EXPECT_FALSE(registerMaterialKind(11, [] { return static_cast<Material*>(new LateKind()); }));
    Material* late = createMaterial(38);
    ASSERT_NE(dynamic_cast<LateKind*>(late), nullptr);
    late->addRef();
    late->release();
    // The refused registration must have left 11 making pictures.
    Material* picture = createMaterial(11);
    EXPECT_NE(dynamic_cast<KVPicture*>(picture), nullptr);
    picture->addRef();
    picture->release();
}

} // namespace
