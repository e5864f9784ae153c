/*
 * Pins down how the XML serializer writes, reads and refuses records. Sample has a field for each
 * shape under test, from plain numbers to optional lists, while Point is a small record for the
 * narrower tests. Their Visit functions hand element names and fields to the visitor they are
 * given, so one function serves writing and reading. Written text is compared with a fixed sample,
 * reading is checked against the constructor's defaults, and round trips join the two. Numbers,
 * dates and lists at the root are tested directly.
 */
#include "engine/xml/xml.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

enum class Kind { gun, launcher, ram };
// The spellings serve writing and reading alike. There is no fallback: a text outside the table,
// such as bazooka further down, makes the whole read fail.
inline constexpr engine::xml::EnumName<Kind> kKindNames[] = {
    {Kind::gun, "gun"}, {Kind::launcher, "launcher"}, {Kind::ram, "ram"}};
constexpr std::span<const engine::xml::EnumName<Kind>> XmlEnumNames(Kind) { return kKindNames; }
constexpr std::string_view XmlEnumTypeName(Kind) { return "Kind"; }

struct Point {
    // Element names use just the part after the dot or plus: Nodes.Point is written as Point, and
    // Tuning+Sample as Sample.
    static constexpr std::string_view kTypeName = "Nodes.Point";
    int id = 0;
    std::string label = "p";
    template <class V>
    void Visit(V& v) {
        v("id", id);
        v("label", label);
    }
};

struct Sample {
    static constexpr std::string_view kTypeName = "Tuning+Sample";
    bool flag = true;
    std::uint8_t level = 1;
    float speed = 0.1f;
    double mass = 2.5;
    std::string name = "a<b&c";
    Kind kind = Kind::launcher;
    engine::Vec2 offset{1.5f, -2};
    engine::DateTime when{std::chrono::seconds{1781524800}};
    Point origin;
    std::optional<Point> target;
    std::vector<Point> points;
    std::optional<std::vector<int>> counts;
    // Two null entries, not an empty list. A null item keeps its place as an element marked
    // xsi:nil, whereas a null field such as target is left out.
    std::vector<std::optional<Point>> slots = std::vector<std::optional<Point>>(2);
    std::array<bool, 3> owned{};
    engine::xml::List<float> steps{0.5f};
    std::vector<Kind> kinds;
    template <class V>
    void Visit(V& v) {
        // The order of these calls is the order of the elements in the written text, so moving one
        // changes kSampleText too. A renamed element is skipped as unknown in texts saved under
        // the old name, and the field keeps its default.
        v("flag", flag);
        v("level", level);
        v("speed", speed);
        v("mass", mass);
        v("name", name);
        v("kind", kind);
        v("offset", offset);
        v("when", when);
        v("origin", origin);
        v("target", target);
        v("points", points);
        v("counts", counts);
        v("slots", slots);
        v("owned", owned);
        v("steps", steps);
        v("kinds", kinds);
    }
};

constexpr const char* kSampleText = R"(<?xml version="1.0" encoding="utf-8"?>
<Sample xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema">
  <flag>true</flag>
  <level>1</level>
  <speed>0.1</speed>
  <mass>2.5</mass>
  <name>a&lt;b&amp;c</name>
  <kind>launcher</kind>
  <offset>
    <x>1.5</x>
    <y>-2</y>
  </offset>
  <when>2026-06-15T12:00:00Z</when>
  <origin>
    <id>0</id>
    <label>p</label>
  </origin>
  <points />
  <slots>
    <Point xsi:nil="true" />
    <Point xsi:nil="true" />
  </slots>
  <owned>
    <boolean>false</boolean>
    <boolean>false</boolean>
    <boolean>false</boolean>
  </owned>
  <steps>
    <float>0.5</float>
  </steps>
  <kinds />
</Sample>)";

TEST(XmlSerializer, WritesTheStandardFormWithAbsentObjectsLeftOut) {
    EXPECT_EQ(engine::xml::Serialize(Sample{}), kSampleText);
}

TEST(XmlSerializer, RoundTripsEveryKindOfField) {
    Sample s;
    s.flag = false;
    s.level = 255;
    s.speed = 3.4028235e38f;
    s.mass = -1e-7;
    s.name = "  spaced \"quoted\"  ";
    s.kind = Kind::ram;
    s.offset = {-0.25f, 1e-3f};
    s.when += std::chrono::milliseconds{1234};
    s.origin.id = 7;
    s.target = Point{3, ""};
    s.points = {Point{1, "one"}, Point{2, "two"}};
    s.counts = std::vector<int>{-1, 0, 2147483647};
    s.slots = {std::nullopt, Point{9, "nine"}, std::nullopt};
    s.owned = {true, false, true};
    s.steps = {0.5f, 0.25f};
    s.kinds = {Kind::gun, Kind::ram};

    Sample back;
    std::string error;
    ASSERT_TRUE(engine::xml::Deserialize(engine::xml::Serialize(s), back, &error)) << error;
    // A list the constructor filled gets the read items appended.
    EXPECT_EQ(back.steps, (engine::xml::List<float>{0.5f, 0.5f, 0.25f}));
    // With the appended item out of the way the two texts can be compared whole, which covers the
    // fields not checked singly below.
    back.steps = s.steps;
    EXPECT_EQ(engine::xml::Serialize(back), engine::xml::Serialize(s));
    EXPECT_EQ(back.speed, s.speed);
    EXPECT_EQ(back.mass, s.mass);
    EXPECT_EQ(back.when, s.when);
    // Three, not five: unlike the list above, a std::vector is replaced by what is read, so the
    // two null slots from the constructor are gone.
    ASSERT_EQ(back.slots.size(), 3u);
    EXPECT_FALSE(back.slots[0]);
    EXPECT_EQ(back.slots[1]->label, "nine");
    EXPECT_EQ(back.name, s.name);
}

TEST(XmlSerializer, LineEndsInTextStayAsTheyWereOverSavesAndLoads) {
    for (const char* name : {"\r", "a\r\nb", "one\rtwo\nthree", "\n\r\n\r", "tab\tend\r"}) {
        Point p;
        p.label = name;
        std::string text = engine::xml::Serialize(p);
        // An XML parser turns a raw carriage return, alone or before a newline, into a newline.
        // The writer must spell it as a character reference, or the label would come back changed.
        if (p.label.find('\r') != std::string::npos) {
            EXPECT_NE(text.find("&#13;"), std::string::npos) << text;
        }
        EXPECT_EQ(text.find('\r'), std::string::npos) << text;
        for (int round = 0; round < 2; ++round) {
            Point back;
            ASSERT_TRUE(engine::xml::Deserialize(text, back)) << text;
            EXPECT_EQ(back.label, name);
            text = engine::xml::Serialize(back);
        }
    }
}

TEST(XmlSerializer, ReadingAppliesOnlyThePresentElementsOverDefaults) {
    Sample s;
    // The unknown element is skipped with what it holds, and the fourth boolean finds no place in
    // an array of three. target starts as null, so its Point is made with the defaults before id
    // is read, which leaves label at p.
    ASSERT_TRUE(engine::xml::Deserialize(R"(<?xml version="1.0"?><Sample><mass>4</mass><unknown><deep/></unknown>
        <target><id>5</id></target><owned><boolean>true</boolean><boolean>true</boolean><boolean>true</boolean><boolean>true</boolean></owned></Sample>)",
                                         s));
    EXPECT_EQ(s.mass, 4.0);
    EXPECT_EQ(s.speed, 0.1f);
    EXPECT_EQ(s.name, "a<b&c");
    ASSERT_TRUE(s.target);
    EXPECT_EQ(s.target->id, 5);
    EXPECT_EQ(s.target->label, "p");
    EXPECT_EQ(s.owned, (std::array<bool, 3>{true, true, true}));
    EXPECT_EQ(s.slots.size(), 2u);
}

// The first element of a field's name gives its value, whatever the order, the repeats or the
// strangers around it.
TEST(XmlSerializer, EachFieldReadsTheFirstElementOfItsName) {
    struct Case {
        const char* elements;
        int id;
        const char* label;
    };
    // A missing field shows as Point's own default, 0 or p. In the fifth case the second label and
    // the second id come in swapped order and still change nothing.
    const Case cases[] = {
        {"<id>1</id><label>x</label>", 1, "x"},
        {"<label>x</label><id>1</id>", 1, "x"},
        {"<label>x</label>", 0, "x"},
        {"<id>1</id><id>2</id><label>x</label>", 1, "x"},
        {"<id>1</id><label>x</label><label>y</label><id>2</id>", 1, "x"},
        {"<label>x</label><id>1</id><label>y</label>", 1, "x"},
        {"<other>3</other><id>1</id><id>2</id>", 1, "p"},
        {"<!-- a note --><id>1</id>text<label>x</label>", 1, "x"},
    };
    for (const Case& c : cases) {
        Point p;
        ASSERT_TRUE(engine::xml::Deserialize(std::string("<Point>") + c.elements + "</Point>", p)) << c.elements;
        EXPECT_EQ(p.id, c.id) << c.elements;
        EXPECT_EQ(p.label, c.label) << c.elements;
    }
}

TEST(XmlSerializer, RejectsBadTextAndLeavesTheTargetAlone) {
    // After broken documents and a wrong root come values their field cannot hold: 256 is one more
    // than a std::uint8_t takes, and 1.5kg merely starts with a number. The last one is bad deep
    // inside a list and still fails the whole read.
    const char* cases[] = {
        "",
        "<Sample><flag>true</Sample>",
        "<Other />",
        "<Sample><flag>yes</flag></Sample>",
        "<Sample><level>256</level></Sample>",
        "<Sample><mass>1.5kg</mass></Sample>",
        "<Sample><kind>bazooka</kind></Sample>",
        "<Sample><when>2026-13-01T00:00:00</when></Sample>",
        // Years a date cannot hold in nanoseconds are no date, not a wrapped one.
        "<Sample><when>2263-01-01T00:00:00Z</when></Sample>",
        "<Sample><when>9999-12-31T23:59:59.9999999Z</when></Sample>",
        "<Sample><when>1677-01-01</when></Sample>",
        "<Sample><when>0001-01-01T00:00:00Z</when></Sample>",
        "<Sample><points><Point><id>x</id></Point></points></Sample>",
    };
    for (const char* text : cases) {
        Sample s;
        // 99 is neither the default 2.5 nor a value in the cases, so a mass that was reset or
        // overwritten would be noticed.
        s.mass = 99;
        std::string error;
        EXPECT_FALSE(engine::xml::Deserialize(text, s, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
        EXPECT_EQ(s.mass, 99) << text;
    }
}

TEST(XmlSerializer, AHugeBadValueGivesAShortReason) {
    const std::string digits(1'000'000, '7');
    Sample s;
    std::string error;
    ASSERT_FALSE(engine::xml::Deserialize("<Sample><level>" + digits + "</level></Sample>", s, &error));
    EXPECT_LT(error.size(), 200u) << error.substr(0, 300);
    EXPECT_NE(error.find("(1000000 bytes)"), std::string::npos) << error.substr(0, 300);
    EXPECT_NE(error.find("<level>"), std::string::npos) << error.substr(0, 300);
}

TEST(XmlSerializer, RealsUseTheShortestRoundTripForm) {
    // 1E+09 and 1E-05 take an exponent, while 123456790 and 0.0001 are written out. 123456789 is
    // stored as 123456792, because floats of that size lie 8 apart, and 123456790 needs the fewest
    // digits to read back to it.
    struct Case {
        float value;
        const char* text;
    } cases[] = {{0.1f, "0.1"},      {100000.0f, "100000"}, {1e9f, "1E+09"},       {123456789.0f, "123456790"},
                 {0.0001f, "0.0001"}, {0.00001f, "1E-05"},  {-1.25e-10f, "-1.25E-10"}, {-0.0f, "-0"},
                 {INFINITY, "INF"},   {-INFINITY, "-INF"},  {16777216.0f, "16777216"}};
    for (const auto& c : cases) {
        EXPECT_EQ(engine::xml::FormatFloat(c.value), c.text);
        float back = 0;
        ASSERT_TRUE(engine::xml::ParseFloat(c.text, back)) << c.text;
        EXPECT_EQ(back, c.value) << c.text;
    }
    EXPECT_EQ(engine::xml::FormatDouble(0.1), "0.1");
    EXPECT_EQ(engine::xml::FormatDouble(1e20), "1E+20");
    // NaN is checked as text alone: it is unequal even to itself, so the loop's comparison after
    // reading back would fail.
    EXPECT_EQ(engine::xml::FormatFloat(NAN), "NaN");
}

TEST(XmlSerializer, DatesReadWithOrWithoutZone) {
    using namespace std::chrono;
    // This is 12:00 UTC. A text without a zone counts as UTC, an offset is subtracted (14:30 less
    // 02:30 is 12:00), and a day alone means its midnight.
    const engine::DateTime noon{seconds{1781524800}};
    struct Case {
        const char* text;
        engine::DateTime value;
    } cases[] = {{"2026-06-15T12:00:00Z", noon},
                 {"2026-06-15T12:00:00", noon},
                 {"2026-06-15T14:30:00+02:30", noon},
                 {"2026-06-15T12:00:00.5Z", noon + milliseconds{500}},
                 {"2026-06-15", noon - hours{12}}};
    for (const auto& c : cases) {
        engine::DateTime parsed{};
        ASSERT_TRUE(engine::xml::ParseDateTime(c.text, parsed)) << c.text;
        EXPECT_EQ(parsed, c.value) << c.text;
    }
    EXPECT_EQ(engine::xml::FormatDateTime(noon + microseconds{1500}), "2026-06-15T12:00:00.0015Z");
    // A signed 64-bit count of nanoseconds from 1970 runs from September 1677 to April 2262. Both
    // dates lie just inside, and seven digits of fraction must survive.
    for (const char* edge : {"1678-01-01T00:00:00Z", "2262-04-10T23:59:59.9999999Z"}) {
        engine::DateTime parsed{};
        ASSERT_TRUE(engine::xml::ParseDateTime(edge, parsed)) << edge;
        EXPECT_EQ(engine::xml::FormatDateTime(parsed), edge);
    }
}

TEST(XmlSerializer, ArraysAtTheRootAreArrayOfTheirItems) {
    const std::vector<Point> points{Point{1, "x"}};
    const std::string text = engine::xml::Serialize(points);
    EXPECT_NE(text.find("<ArrayOfPoint xmlns:xsi="), std::string::npos);
    std::vector<Point> back;
    ASSERT_TRUE(engine::xml::Deserialize(text, back));
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].label, "x");
    // The closing bracket ties the match to an inner list, since a root element has its namespaces
    // after the name.
    EXPECT_NE(engine::xml::Serialize(std::vector<std::vector<int>>{{1}}).find("<ArrayOfInt>"), std::string::npos);
}

}  // namespace
