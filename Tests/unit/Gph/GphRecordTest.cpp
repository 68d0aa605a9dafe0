/*
 * Checks the tagged text records that drawables, textures and particle systems write and read.
 * write puts out the opening tag, the fields and the closing tag; read expects the opening tag to
 * be consumed already and goes on to the closing one. Both return 0 on success and -1 on failure.
 * Three parameterised suites cover round trips, the order of tags, and what a reader returns and
 * keeps for good and bad input. The single tests cover animations, number format, logging, failing
 * writers and particle lists. Records pass through files in the test home.
 */
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "GphAnimatedTexture.h"
#include "GphBillboard.h"
#include "GphCone.h"
#include "GphDisk.h"
#include "GphImage.h"
#include "GphLight.h"
#include "GphParticleSystem.h"
#include "GphPoint.h"
#include "GphRecordSupport.h"
#include "GphRect.h"
#include "GphSphere.h"
#include "GphTexture.h"

using gph_record_test::readBack;
using gph_record_test::recordStream;
using gph_record_test::tagsOf;
using gph_record_test::writtenText;

namespace {

// A particle system whose update does nothing, since these tests need only its particle list and
// its record.
class StillSystem : public GphParticleSystem {
 public:
  void updateParticles(double) override {}
};

class LogEnvironment : public ::testing::Environment {
 public:
  // Runs after main has started and before the first test. Opening the log while globals are still
  // being set up could come before the test home exists. GoogleTest takes ownership of the
  // environment object registered below.
  void SetUp() override { gph_record_test::logToFile(); }
};
::testing::Environment* const log_environment = ::testing::AddGlobalTestEnvironment(new LogEnvironment);

// A picture that need not exist: a missing file is an empty image with a path.
std::string picturePath(const std::string& name) { return test_env::homeDirectory() + "/" + name; }

// Returns a new animation. The callers do not delete it; each passes it to a GphRect with the last
// argument true, which marks it as the rectangle's own.
GphAnimatedTexture* twoFrameAnimation() {
  auto* animation = new GphAnimatedTexture(picturePath("sheet.pcx"), true, 0, 0, 16, 16, false);
  animation->addFrame(picturePath("sheet.pcx"), true, 16, 0, 16, 16, true);
  animation->setMillisecondsPerFrame(120);
  // At 120 ms per frame, 150 ms move the animation to its second frame with 30 ms left over. Frame
  // index 1 and tick 30 are what a later test expects to read back.
  animation->nextFrame(150);
  auto* frame = animation->getFrames().at(1);
  // Only the second frame gets these settings, so a reader that gave them to the wrong frame would
  // change the written text.
  frame->setMinFilter(GL_NEAREST);
  const float blend[4] = {0.5f, 0.25f, 1.0f, 0.75f};
  frame->setBlendColor(blend);
  return animation;
}

// Gives the fields of the base record values with few digits. They fit the six significant digits
// of the text format, so reading them back loses nothing and the tests can compare for equality.
void configureBase(GphObject& object) {
  object.moveTo(ShpCoord(1.5, -2, -10));
  object.orient(30, 0, 0, 1);
  object.setRotationAngle(45.5);
  object.setRotationalAxis(1, 0, 0);
  object.setAlpha(0.25f);
}

// Every drawable writes a record that a default object reads back to the
// same record.
struct RoundTripCase {
  const char* label;
  // Factories and not finished objects: GoogleTest copies its parameters, which a unique_ptr does
  // not allow, and this way each object is made only when its test runs.
  std::function<std::unique_ptr<GphObject>()> configured;
  std::function<std::unique_ptr<GphObject>()> empty;
};

// Readable (and stable) case names in test listings.
void PrintTo(const RoundTripCase& c, std::ostream* out) { *out << c.label; }

class GphRecordRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(GphRecordRoundTrip, WrittenRecordReadsBackIntoTheSameRecord) {
  std::unique_ptr<GphObject> source = GetParam().configured();
  // Starts as a failure, so the check passes only if the writer's result really arrives here.
  int result = -1;
  const std::string text = writtenText(*source, &result);
  ASSERT_EQ(result, 0);
  std::unique_ptr<GphObject> copy = GetParam().empty();
  ASSERT_EQ(readBack(*copy, text), 0) << text;
  // Comparing the second text with the first covers each written field without needing a getter
  // for it. A field the reader drops shows up as a difference, unless its value equals the
  // default.
  EXPECT_EQ(writtenText(*copy), text);
  // Equal texts alone could hide a value that write does not take from the object, so two base
  // values are also compared with the source.
  EXPECT_DOUBLE_EQ(copy->getRotationAngle(), source->getRotationAngle());
  EXPECT_EQ(copy->getLocation(), source->getLocation());
}

template <typename T>
std::function<std::unique_ptr<GphObject>()> emptyOf() {
  // A default-constructed object, so that what the second text shows beyond the defaults must have
  // come from the record.
  return [] { return std::unique_ptr<GphObject>(new T()); };
}

INSTANTIATE_TEST_SUITE_P(
    Drawables, GphRecordRoundTrip,
    ::testing::Values(
        RoundTripCase{"Rect",
                      [] {
                        // Length and width differ, so swapping them on reading would show in the
                        // second text.
                        auto rect = std::make_unique<GphRect>(64, 32.5, nullptr, nullptr, false);
                        configureBase(*rect);
                        return std::unique_ptr<GphObject>(std::move(rect));
                      },
                      emptyOf<GphRect>()},
        RoundTripCase{"RectWithAnimation",
                      [] {
                        auto rect = std::make_unique<GphRect>(16, 16, nullptr, twoFrameAnimation(), true);
                        configureBase(*rect);
                        return std::unique_ptr<GphObject>(std::move(rect));
                      },
                      emptyOf<GphRect>()},
        RoundTripCase{"Billboard",
                      [] {
                        auto billboard = std::make_unique<GphBillboard>(8, 4, nullptr, nullptr, false);
                        billboard->hide();
                        // These two values belong to the billboard's own record; length and width
                        // travel in the rectangle record nested in it.
                        billboard->setDistanceFromCamera(-7.5);
                        configureBase(*billboard);
                        return std::unique_ptr<GphObject>(std::move(billboard));
                      },
                      emptyOf<GphBillboard>()},
        RoundTripCase{"Cone",
                      [] {
                        // Three different sizes, and two different resolutions below, so that no
                        // two fields can trade places unnoticed.
                        auto cone = std::make_unique<GphCone>(0.5, 2, 3, nullptr, nullptr, false);
                        cone->setResolution(12, 3);
                        configureBase(*cone);
                        return std::unique_ptr<GphObject>(std::move(cone));
                      },
                      emptyOf<GphCone>()},
        RoundTripCase{"Disk",
                      [] {
                        auto disk = std::make_unique<GphDisk>(5, 1, nullptr, nullptr, false);
                        disk->setResolution(24);
                        disk->setLoops(2);
                        disk->setStartAngle(90);
                        disk->setSweepAngle(180);
                        configureBase(*disk);
                        return std::unique_ptr<GphObject>(std::move(disk));
                      },
                      emptyOf<GphDisk>()},
        RoundTripCase{"Sphere",
                      [] {
                        auto sphere = std::make_unique<GphSphere>(4.25, nullptr, nullptr, false);
                        sphere->setResolution(10, 8);
                        configureBase(*sphere);
                        return std::unique_ptr<GphObject>(std::move(sphere));
                      },
                      emptyOf<GphSphere>()},
        RoundTripCase{"Point",
                      [] {
                        auto point = std::make_unique<GphPoint>(nullptr, nullptr, false);
                        const float color[3] = {0.25f, 0.5f, 0.75f};
                        point->setColor(color);
                        configureBase(*point);
                        return std::unique_ptr<GphObject>(std::move(point));
                      },
                      emptyOf<GphPoint>()},
        RoundTripCase{"Light",
                      [] {
                        auto light = std::make_unique<GphLight>(GL_LIGHT1, nullptr, nullptr, false);
                        const float four[4] = {0.1f, 0.2f, 0.3f, 1.0f};
                        const float three[3] = {0.0f, 0.0f, -1.0f};
                        // Sets the optional parts too, as a light writes its position and spot
                        // direction only when it has them.
                        light->activate();
                        light->setPosition(four);
                        light->setAmbientColor(four);
                        light->setDiffuseColor(four);
                        light->setSpecularColor(four);
                        light->setSpotDirection(three);
                        light->setSpotExponent(2);
                        light->setSpotAngle(45);
                        configureBase(*light);
                        return std::unique_ptr<GphObject>(std::move(light));
                      },
                      emptyOf<GphLight>()}),
    [](const ::testing::TestParamInfo<RoundTripCase>& info) { return std::string(info.param.label); });

TEST(GphRecord, BaseRecordWithAnimationGivesAnObjectWithoutOneItsOwnAnimation) {
  GphRect source(16, 16, nullptr, twoFrameAnimation(), true);
  GphRect copy;
  ASSERT_EQ(readBack(copy, writtenText(source)), 0);
  ASSERT_NE(copy.getAnimation(), nullptr);
  // The reader creates the animation here, so the object must also be marked as its owner.
  EXPECT_TRUE(copy.ownsAnimation());
  EXPECT_EQ(copy.getAnimation()->getNumberOfFrames(), 2u);
  EXPECT_EQ(copy.getAnimation()->getMillisecondsPerFrame(), 120u);
  EXPECT_EQ(copy.getAnimation()->getCurrentFrameIndex(), 1u);
  EXPECT_EQ(copy.getAnimation()->getCurrentTick(), 30u);
  const GphTexture* frame = copy.getAnimation()->getFrames().at(1);
  EXPECT_EQ(frame->getMinFilter(), GL_NEAREST);
  EXPECT_EQ(frame->getTexturingMode(), GL_MODULATE);
  // The same pointer, not just equal content: two textures that name the same picture share one
  // image object.
  EXPECT_EQ(frame->getImage(), source.getAnimation()->getFrames().at(1)->getImage());
}

TEST(GphRecord, ReadingIntoAnExistingAnimationAppendsItsFrames) {
  GphRect source(16, 16, nullptr, twoFrameAnimation(), true);
  GphRect copy(16, 16, nullptr, twoFrameAnimation(), true);
  // Kept to show that reading fills the animation already there and does not put a new one in its
  // place.
  GphAnimatedTexture* own = copy.getAnimation();
  ASSERT_EQ(readBack(copy, writtenText(source)), 0);
  EXPECT_EQ(copy.getAnimation(), own);
  // Two frames of its own and two from the record. The reader does not clear the list first, so
  // reading into a used object makes it grow.
  EXPECT_EQ(own->getNumberOfFrames(), 4u);
}

// Field and record tags, in the order they are written.
struct LayoutCase {
  const char* label;
  std::function<std::string()> text;
  std::vector<std::string> tags;
};

// GoogleTest finds PrintTo through the namespace of its argument, so it has to stay in the same
// namespace as the type.
void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.label; }

class GphRecordLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(GphRecordLayout, WritesItsTagsInTheirOrder) { EXPECT_EQ(tagsOf(GetParam().text()), GetParam().tags); }

// The base record of an object without an animation. It is nested in each drawable's record below,
// so a change to the order of the base fields is made here once and applies to all of them.
const std::vector<std::string> BASE_TAGS = {"<BASE_GRAPHIC>",
                                            "<ORIENT_ANGLE>",
                                            "</ORIENT_ANGLE>",
                                            "<ORIENT_X>",
                                            "</ORIENT_X>",
                                            "<ORIENT_Y>",
                                            "</ORIENT_Y>",
                                            "<ORIENT_Z>",
                                            "</ORIENT_Z>",
                                            "<ANGLE>",
                                            "</ANGLE>",
                                            "<AXIS_X>",
                                            "</AXIS_X>",
                                            "<AXIS_Y>",
                                            "</AXIS_Y>",
                                            "<AXIS_Z>",
                                            "</AXIS_Z>",
                                            "<ALPHA>",
                                            "</ALPHA>",
                                            "<COORD>",
                                            "<X>",
                                            "</X>",
                                            "<Y>",
                                            "</Y>",
                                            "<Z>",
                                            "</Z>",
                                            "</COORD>",
                                            "</BASE_GRAPHIC>"};

// Builds the expected list of a record: its own opening tag and fields, then the nested record,
// then the closing tag. own is taken by value because it is extended and returned. Billboard uses
// it twice, first for the rectangle around the base and then for itself around the rectangle.
std::vector<std::string> around(std::vector<std::string> own, const std::vector<std::string>& nested,
                                const std::string& closing) {
  own.insert(own.end(), nested.begin(), nested.end());
  own.push_back(closing);
  return own;
}

INSTANTIATE_TEST_SUITE_P(
    Records, GphRecordLayout,
    ::testing::Values(
        LayoutCase{"Rect",
                   [] {
                     GphRect rect(2, 3, nullptr, nullptr, false);
                     return writtenText(rect);
                   },
                   around({"<RECT>", "<LENGTH>", "</LENGTH>", "<WIDTH>", "</WIDTH>"}, BASE_TAGS, "</RECT>")},
        LayoutCase{"Billboard",
                   [] {
                     // A billboard has no base record directly inside it; the base comes with the
                     // nested rectangle.
                     GphBillboard billboard(2, 3, nullptr, nullptr, false);
                     return writtenText(billboard);
                   },
                   around({"<BILLBOARD>", "<SHOWN>", "</SHOWN>", "<DISTANCE_FROM_CAMERA>", "</DISTANCE_FROM_CAMERA>"},
                          around({"<RECT>", "<LENGTH>", "</LENGTH>", "<WIDTH>", "</WIDTH>"}, BASE_TAGS, "</RECT>"),
                          "</BILLBOARD>")},
        LayoutCase{"Cone",
                   [] {
                     GphCone cone;
                     return writtenText(cone);
                   },
                   around({"<CONE>", "<INNER_RADIUS>", "</INNER_RADIUS>", "<OUTER_RADIUS>", "</OUTER_RADIUS>",
                           "<HEIGHT>", "</HEIGHT>", "<SLICES>", "</SLICES>", "<STACKS>", "</STACKS>"},
                          BASE_TAGS, "</CONE>")},
        LayoutCase{"Disk",
                   [] {
                     // The disk writes its outer radius first, while the cone starts with the
                     // inner one. Readers take fields in any order, but this test holds each
                     // writer to its own.
                     GphDisk disk;
                     return writtenText(disk);
                   },
                   around({"<DISK>", "<OUTER_RADIUS>", "</OUTER_RADIUS>", "<INNER_RADIUS>", "</INNER_RADIUS>",
                           "<SLICES>", "</SLICES>", "<LOOPS>", "</LOOPS>", "<START_ANGLE>", "</START_ANGLE>",
                           "<SWEEP_ANGLE>", "</SWEEP_ANGLE>"},
                          BASE_TAGS, "</DISK>")},
        LayoutCase{"Sphere",
                   [] {
                     GphSphere sphere;
                     return writtenText(sphere);
                   },
                   around({"<SPHERE>", "<RADIUS>", "</RADIUS>", "<SLICES>", "</SLICES>", "<STACKS>", "</STACKS>"},
                          BASE_TAGS, "</SPHERE>")},
        LayoutCase{"Point",
                   [] {
                     GphPoint point;
                     return writtenText(point);
                   },
                   around({"<POINT>", "<COLOR>", "</COLOR>"}, BASE_TAGS, "</POINT>")},
        LayoutCase{"LightWithoutOptionalParts",
                   [] {
                     // Without a position or a spot direction the light leaves out the whole
                     // field, tags included, and does not write zeros.
                     GphLight light;
                     return writtenText(light);
                   },
                   around({"<LIGHT>", "<ACTIVE>", "</ACTIVE>", "<ID>", "</ID>", "<SPOT_EXPONENT>", "</SPOT_EXPONENT>",
                           "<SPOT_ANGLE>", "</SPOT_ANGLE>"},
                          BASE_TAGS, "</LIGHT>")},
        LayoutCase{"LightWithPositionAndDirection",
                   [] {
                     GphLight light;
                     const float values[4] = {1, 2, 3, 4};
                     // The direction is set before the position but written after it: the order
                     // comes from the writer, not from the calls.
                     light.setSpotDirection(values);
                     light.setPosition(values);
                     return writtenText(light);
                   },
                   around({"<LIGHT>", "<ACTIVE>", "</ACTIVE>", "<ID>", "</ID>", "<POSITION>", "</POSITION>",
                           "<SPOT_DIRECTION>", "</SPOT_DIRECTION>", "<SPOT_EXPONENT>", "</SPOT_EXPONENT>",
                           "<SPOT_ANGLE>", "</SPOT_ANGLE>"},
                          BASE_TAGS, "</LIGHT>")},
        LayoutCase{"AnimatedTextureWithoutFrames",
                   [] {
                     // Without frames there is no FRAME tag at all, and the record is still
                     // complete.
                     GphAnimatedTexture animation;
                     return writtenText(animation);
                   },
                   {"<ANIMATED_TEXTURE>", "<CURRENT_FRAME>", "</CURRENT_FRAME>", "<MILLISECONDS_PER_FRAME>",
                    "</MILLISECONDS_PER_FRAME>", "<CURRENT_TICK>", "</CURRENT_TICK>", "</ANIMATED_TEXTURE>"}},
        LayoutCase{"TextureWithBlendColourAndImage",
                   [] {
                     GphTexture texture(picturePath("layout.pcx"), false, false);
                     const float blend[4] = {1, 1, 1, 1};
                     texture.setBlendColor(blend);
                     return writtenText(texture);
                   },
                   {"<TEXTURE>", "<MIN_FILTER>", "</MIN_FILTER>", "<MAG_FILTER>", "</MAG_FILTER>", "<S_WRAP>",
                    "</S_WRAP>", "<T_WRAP>", "</T_WRAP>", "<MODE>", "</MODE>", "<BLEND_COLOR>", "</BLEND_COLOR>",
                    "<IMAGE>", "<FILENAME>", "</FILENAME>", "<TRANSPARENCY>", "</TRANSPARENCY>", "</IMAGE>",
                    "</TEXTURE>"}}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.label); });

TEST(GphRecord, ValuesAreWrittenOnePerLineWithSixSignificantDigits) {
  GphRect rect(123.4567891, 1, nullptr, nullptr, false);
  const std::string text = writtenText(rect);
  // The first 38 characters: 7 for the opening tag line, 9 and 10 for the LENGTH tag lines, 8 for
  // the value line and 4 of the next tag. 123.4567891 becomes 123.457, so digits past the sixth do
  // not survive a round trip.
  EXPECT_EQ(text.substr(0, 38), "<RECT>\n<LENGTH>\n123.457\n</LENGTH>\n<WID");
  GphTexture texture;
  const float blend[4] = {0.5f, 0.25f, 1, 0};
  texture.setBlendColor(blend);
  // The four parts of a colour share one line. The reader separates values at any white space, so
  // this is about the written form only.
  EXPECT_NE(writtenText(texture).find("<BLEND_COLOR>\n0.5 0.25 1 0\n</BLEND_COLOR>\n"), std::string::npos);
}

// Reading a record: what the reader returns and what it leaves in the object.
struct ReaderCase {
  const char* label;
  // The record after its opening tag, as read expects it.
  std::string text;
  int result;
  std::function<int(std::ifstream&)> run;
};

void PrintTo(const ReaderCase& c, std::ostream* out) { *out << c.label; }

class GphRecordReader : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(GphRecordReader, ReturnsTheResultAndKeepsWhatWasRead) {
  std::ifstream in = recordStream(GetParam().text);
  EXPECT_EQ(GetParam().run(in), GetParam().result) << GetParam().text;
}

// Reads into a fresh T and then checks it.
template <typename T>
std::function<int(std::ifstream&)> into(std::function<void(T&)> check = nullptr) {
  return [check](std::ifstream& in) {
    T object;
    const int result = object.read(in);
    // Runs after a failed read as well, which lets a case state what the object keeps when the
    // result is -1.
    if (check) check(object);
    return result;
  };
}

// Each input that ends before the closing tag gives -1, but fields read by then stay in the
// object. Absent fields are no error. Closing tags of fields are consumed without a comparison. A
// particle system refuses a rectangle before adding anything and so counts 0, while a point that
// fails is already in the list and counts 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, GphRecordReader,
    ::testing::Values(
        ReaderCase{"RectLength", "<LENGTH>\n10\n</LENGTH>\n</RECT>\n", 0,
                   into<GphRect>([](GphRect& r) { EXPECT_DOUBLE_EQ(r.getLength(), 10.0); })},
        ReaderCase{"ClosingTagsAreNotChecked", "<LENGTH>\n4\n</WIDTH>\n</RECT>\n", 0,
                   into<GphRect>([](GphRect& r) { EXPECT_DOUBLE_EQ(r.getLength(), 4.0); })},
        ReaderCase{"FieldsInAnyOrderLaterWins",
                   "<WIDTH>\n2\n</WIDTH>\n<LENGTH>\n1\n</LENGTH>\n<WIDTH>\n3\n</WIDTH>\n</RECT>\n", 0,
                   into<GphRect>([](GphRect& r) {
                     // WIDTH comes twice, with 2 and then 3, and the second value replaces the
                     // first.
                     EXPECT_DOUBLE_EQ(r.getWidth(), 3.0);
                     EXPECT_DOUBLE_EQ(r.getLength(), 1.0);
                   })},
        ReaderCase{"OnlyTheClosingTag", "</RECT>\n", 0,
                   into<GphRect>([](GphRect& r) { EXPECT_DOUBLE_EQ(r.getLength(), 0.0); })},
        ReaderCase{
            "UnknownTagInACoordinateFailsTheRectangle",
            "<BASE_GRAPHIC>\n<COORD>\n<X>\n7\n</X>\n<RADIUS>\n1\n</RADIUS>\n</COORD>\n</BASE_GRAPHIC>\n"
            "<LENGTH>\n9\n</LENGTH>\n</RECT>\n",
            -1, into<GphRect>([](GphRect& r) {
              // The failure passes from the coordinate through the base record to the rectangle,
              // so the LENGTH that follows is not reached.
              EXPECT_DOUBLE_EQ(r.getLocation().getX(), 7.0) << "nothing is rolled back";
              EXPECT_DOUBLE_EQ(r.getLength(), 0.0) << "reading stops at the failure";
            })},
        ReaderCase{"UnknownField", "<COLOR>\n1\n</COLOR>\n</RECT>\n", -1, into<GphRect>()},
        ReaderCase{"InputEndsAfterAField", "<LENGTH>\n10\n</LENGTH>\n", -1,
                   into<GphRect>([](GphRect& r) { EXPECT_DOUBLE_EQ(r.getLength(), 10.0); })},
        ReaderCase{"InputEndsInsideAValue", "<LENGTH>\n", -1, into<GphRect>()},
        ReaderCase{"InputEndsInsideTheBase", "<BASE_GRAPHIC>\n<ALPHA>\n0.5\n", -1, into<GphRect>()},
        ReaderCase{"EmptyInput", "", -1, into<GphRect>()},
        ReaderCase{"ValueDoesNotParse", "<WIDTH>\nwide\n</WIDTH>\n</RECT>\n", -1,
                   into<GphRect>([](GphRect& r) { EXPECT_DOUBLE_EQ(r.getWidth(), 0.0); })},
        ReaderCase{"AlphaIsStoredUnclamped",
                   "<BASE_GRAPHIC>\n<ALPHA>\n3\n</ALPHA>\n</BASE_GRAPHIC>\n</RECT>\n", 0,
                   into<GphRect>([](GphRect& r) { EXPECT_FLOAT_EQ(r.getAlpha(), 3.0f); })},
        ReaderCase{"BillboardReadsItsRectangle",
                   "<RECT>\n<WIDTH>\n6\n</WIDTH>\n</RECT>\n<SHOWN>\n0\n</SHOWN>\n</BILLBOARD>\n", 0,
                   into<GphBillboard>([](GphBillboard& b) {
                     // The closing RECT tag ends only the nested reader; the billboard then goes
                     // on with its own SHOWN field.
                     EXPECT_DOUBLE_EQ(b.getWidth(), 6.0);
                     EXPECT_FALSE(b.isShown());
                   })},
        ReaderCase{"BillboardRefusesABaseOfItsOwn", "<BASE_GRAPHIC>\n</BASE_GRAPHIC>\n</BILLBOARD>\n", -1,
                   into<GphBillboard>()},
        ReaderCase{"ConeTruncated", "<HEIGHT>\n2\n</HEIGHT>\n<SLICES>\n", -1,
                   into<GphCone>([](GphCone& c) { EXPECT_DOUBLE_EQ(c.getHeight(), 2.0); })},
        ReaderCase{"DiskFields", "<LOOPS>\n3\n</LOOPS>\n<SWEEP_ANGLE>\n90\n</SWEEP_ANGLE>\n</DISK>\n", 0,
                   into<GphDisk>([](GphDisk& d) {
                     // The record gives two fields and leaves out the radii, and reading still
                     // succeeds.
                     EXPECT_EQ(d.getLoops(), 3);
                     EXPECT_DOUBLE_EQ(d.getSweepAngle(), 90.0);
                   })},
        ReaderCase{"SphereUnknownTag", "<HEIGHT>\n2\n</HEIGHT>\n</SPHERE>\n", -1, into<GphSphere>()},
        ReaderCase{"PointColourCutShort", "<COLOR>\n1\n0.5\n</COLOR>\n</POINT>\n", -1, into<GphPoint>()},
        ReaderCase{"LightCreatesTheDirectionItReads",
                   "<SPOT_DIRECTION>\n0\n0\n-1\n</SPOT_DIRECTION>\n<ID>\n16385\n</ID>\n</LIGHT>\n", 0,
                   into<GphLight>([](GphLight& l) {
                     // ASSERT_NE returns from the enclosing function, here the check itself, so
                     // the element access below is skipped on a null pointer. ASSERT macros need a
                     // function that returns void, as these checks do.
                     ASSERT_NE(l.getSpotDirection(), nullptr);
                     EXPECT_FLOAT_EQ(l.getSpotDirection()[2], -1.0f);
                     EXPECT_EQ(l.getLightId(), 16385u);
                     EXPECT_EQ(l.getPosition(), nullptr);
                   })},
        ReaderCase{"LightRefusesANegativeId", "<ID>\n-14\n</ID>\n</LIGHT>\n", -1,
                   into<GphLight>([](GphLight& l) {
                     // Extracting into an unsigned int accepts a minus sign and wraps, turning -14
                     // into 4294967282 without an error, so the reader has to refuse it itself.
                     // The next two cases mark the upper end: 4294967295 is the largest 32-bit
                     // value, and one more must fail.
                     EXPECT_EQ(l.getLightId(), static_cast<unsigned int>(GL_LIGHT0)) << "kept as it was";
                   })},
        ReaderCase{"LightReadsTheLargestIdItCanWrite", "<ID>\n4294967295\n</ID>\n</LIGHT>\n", 0,
                   into<GphLight>([](GphLight& l) { EXPECT_EQ(l.getLightId(), 4294967295u); })},
        ReaderCase{"LightRefusesAnIdPastTheLargest", "<ID>\n4294967296\n</ID>\n</LIGHT>\n", -1,
                   into<GphLight>()},
        ReaderCase{
            "AnimatedTextureTick", "<CURRENT_TICK>\n5\n</CURRENT_TICK>\n</ANIMATED_TEXTURE>\n", 0,
            into<GphAnimatedTexture>([](GphAnimatedTexture& a) { EXPECT_EQ(a.getCurrentTick(), 5u); })},
        ReaderCase{
            "FrameThatIsNoTexture", "<FRAME>\n<RECT>\n</RECT>\n</FRAME>\n</ANIMATED_TEXTURE>\n", -1,
            into<GphAnimatedTexture>([](GphAnimatedTexture& a) { EXPECT_EQ(a.getNumberOfFrames(), 0u); })},
        ReaderCase{"FrameCutShort", "<FRAME>\n<TEXTURE>\n<MODE>\n8448\n", -1, into<GphAnimatedTexture>()},
        ReaderCase{"TextureSettings", "<MODE>\n8448\n</MODE>\n<T_WRAP>\n10496\n</T_WRAP>\n</TEXTURE>\n", 0,
                   into<GphTexture>([](GphTexture& t) {
                     EXPECT_EQ(t.getTexturingMode(), 8448);
                     EXPECT_EQ(t.getVerticalWrap(), 10496);
                   })},
        ReaderCase{"TextureUnknownTag", "<BOGUS>\n1\n</BOGUS>\n</TEXTURE>\n", -1, into<GphTexture>()},
        ReaderCase{"TextureBlendColourCutShort", "<BLEND_COLOR>\n1\n2\n", -1, into<GphTexture>()},
        ReaderCase{
            "TextureOfAnUnsupportedPicture",
            "<IMAGE>\n<FILENAME>\n/no/such/picture.gif\n</FILENAME>\n<TRANSPARENCY>\n1\n</TRANSPARENCY>\n"
            "</IMAGE>\n</TEXTURE>\n",
            -1, into<GphTexture>([](GphTexture& t) { EXPECT_EQ(t.getImage(), nullptr); })},
        ReaderCase{"TextureImageRecordCutShort", "<IMAGE>\n<FILENAME>\n/a.pcx\n</FILENAME>\n", -1,
                   into<GphTexture>()},
        ReaderCase{"ParticleSystemOfRectanglesIsRefused", "<RECT>\n</RECT>\n</PARTICLE_SYSTEM>\n", -1,
                   into<StillSystem>([](StillSystem& s) { EXPECT_EQ(s.getNumberOfParticles(), 0u); })},
        ReaderCase{"ParticleSystemKeepsAPointThatFailed", "<POINT>\n<BOGUS>\n</POINT>\n</PARTICLE_SYSTEM>\n",
                   -1, into<StillSystem>([](StillSystem& s) { EXPECT_EQ(s.getNumberOfParticles(), 1u); })}),
    [](const ::testing::TestParamInfo<ReaderCase>& info) { return std::string(info.param.label); });

TEST(GphRecord, UnknownTagIsLoggedAndOneMoreTokenConsumed) {
  std::ifstream in = recordStream("<BOGUS_TAG>\n1\n</BOGUS_TAG>\n</RECT>\n");
  GphRect rect;
  EXPECT_EQ(rect.read(in), -1);
  std::string next;
  in >> next;
  // After the unknown tag the reader takes one more token, here the 1, and stops. The stream is
  // then left in the middle of the record, so a caller cannot simply read on.
  EXPECT_EQ(next, "</BOGUS_TAG>");
  // logText flushes the log before reading the file; otherwise the line could still sit in the
  // stream's buffer.
  EXPECT_NE(gph_record_test::logText().find("Unknown tag: <BOGUS_TAG>"), std::string::npos);
}

TEST(GphRecord, FailedImageRecordStopsEveryEnclosingWriter) {
  // A path with a space could not be read back as one token.
  auto* animation = new GphAnimatedTexture(picturePath("two words.pcx"), false, false);
  GphRect rect(4, 4, nullptr, animation, true);
  int result = 0;
  // The image refuses the path, so the texture stops without its closing tag. The animation closes
  // its own record but passes on -1, and the base and the rectangle stop there. What remains is an
  // incomplete record, which a caller can tell from the result.
  const std::string text = writtenText(rect, &result);
  EXPECT_EQ(result, -1);
  const std::vector<std::string> tags = tagsOf(text);
  // back() on an empty vector is undefined, so the test must end here if nothing was written.
  ASSERT_FALSE(tags.empty());
  EXPECT_EQ(tags.back(), "</ANIMATED_TEXTURE>") << "the animation still closes its record";
  EXPECT_EQ(text.find("</TEXTURE>"), std::string::npos);
  EXPECT_EQ(text.find("</BASE_GRAPHIC>"), std::string::npos);
  EXPECT_EQ(text.find("</RECT>"), std::string::npos);
}

TEST(GphRecord, ParticleSystemOfTwoPointsRoundTripsAndAppends) {
  StillSystem source;
  const float red[3] = {1, 0, 0};
  const float blue[3] = {0, 0, 1};
  for (const float* color : {red, blue}) {
    auto* point = new GphPoint();
    point->setColor(color);
    source.addParticle(point);
  }
  int result = -1;
  const std::string text = writtenText(source, &result);
  ASSERT_EQ(result, 0);
  const std::vector<std::string> tags = tagsOf(text);
  EXPECT_EQ(tags.front(), "<PARTICLE_SYSTEM>");
  EXPECT_EQ(tags.back(), "</PARTICLE_SYSTEM>");
  EXPECT_EQ(std::count(tags.begin(), tags.end(), "<POINT>"), 2);

  StillSystem copy;
  ASSERT_EQ(readBack(copy, text), 0);
  ASSERT_EQ(copy.getNumberOfParticles(), 2u);
  // The cast holds because this record contains points only and the reader builds points from it.
  const auto* second = static_cast<const GphPoint*>(copy.getParticles().back());
  // The third component is 1 for blue and 0 for red, so this also shows that the particles kept
  // their order.
  EXPECT_FLOAT_EQ(second->getColor()[2], 1.0f);
  // Reading the same record again adds its two points to the two already there.
  ASSERT_EQ(readBack(copy, text), 0);
  EXPECT_EQ(copy.getNumberOfParticles(), 4u);
}

TEST(GphRecord, ParticleSystemOfRectanglesWritesARecordItsReaderRefuses) {
  StillSystem source;
  // The writer takes a particle of another type without complaint, but the reader builds only
  // points. A record written without error is therefore no promise that it can be read.
  source.addParticle(new GphRect(1, 1, nullptr, nullptr, false));
  StillSystem copy;
  EXPECT_EQ(readBack(copy, writtenText(source)), -1);
}

}  // namespace
