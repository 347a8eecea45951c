/*
 * Tests for loading and storing library object records and for the object's helpers. LibraryRecord
 * writes a record of any version field by field, and ExpectedAfterLoading gives what a reader
 * should hold for that version. Every version is stored back as version 13. Other tests cover
 * key-set order, order-number grouping, and image paths resolved against the program folder set by
 * the fixture. They also check that CopyFrom copies deeply but leaves the target's preview in
 * place.
 */
#include "catalog/CLibraryObject.h"

#include "platform/DataFolders.h"

#include <gtest/gtest.h>

// The GUI's preview type; any type will do for ownership.
struct PreviewImage {
    // Only read back to tell two previews apart.
    int width = 0;
};

namespace {

// Appended after a record so a test can see that Serialize read exactly the record's bytes and no
// more.
constexpr uint32_t kSentinel = 0xC0FFEE;

// The field values a hand-made record carries (defaults: what a record of
// version 1 gets for everything it lacks).
struct Fields {
    std::string shortName = "PE-110-d110 SDR 11";
    std::string caption = "PE-Rohr d110";
    std::string orderNumber = "6482075113";
    int32_t categoryId = -1;
    int32_t gas = 0, water = 0, sewage = 0;
    StringMap shortNames, captions;
    std::vector<int32_t> keys;
    int32_t systemId = 1, viewKind = 3;
    std::string image2D, image3D, warning;
    int32_t variableLength = 0;
    double minWidth = 0, maxWidth = 0, fixedPart = 0;
};

// Most fields differ from the defaults, so a field the version lacks shows up as a default after
// loading. Water stays 0.
Fields RichFields()
{
    Fields f;
    f.categoryId = 12;
    f.gas = 1;
    f.sewage = 7;  // BOOLs are kept as read
    f.shortNames = {{"DE", "PE-110-d110 SDR 11"}, {"EN", "PE-110 pipe"}};
    f.captions = {{"DE", "PE-Rohr"}, {"EN", "PE pipe"}, {"FR", "Tube PE"}};
    f.keys = {2, 9};
    f.systemId = 4;
    f.viewKind = 1;
    f.image2D = "pipes\\pe_pipe.png";
    f.image3D = "pe_pipe.pdf";
    f.warning = "Achtung: Schwei\xDF" "en";
    f.variableLength = 1;
    f.minWidth = 100;
    f.maxWidth = 6000;
    f.fixedPart = 50;
    return f;
}

// A library object record as the given version lays it out: one line, one
// arc (with a shape entry of the unknown type 7, only its code, between them
// when asked for), one point and one accessory line.
std::vector<uint8_t> LibraryRecord(int32_t version, const Fields& f, bool unknownShape = false)
{
    ArchiveWriter w;
    w.WriteI32(version);
    // The id, then the three strings and two doubles that every version carries.
    w.WriteI32(101);
    w.WriteString(f.shortName);
    w.WriteString(f.caption);
    w.WriteString(f.orderNumber);
    w.WriteDouble(1000);
    w.WriteDouble(40);
    // The shape count includes the entry that has only its code, so 3 entries are announced but
    // only 2 shapes come back.
    w.WriteI32(unknownShape ? 3 : 2);
    w.WriteI32(kDxfLine);
    CDxfLine line;
    line.m_x2 = 1000;
    line.Serialize(w);
    if (unknownShape)
        w.WriteI32(7);
    w.WriteI32(kDxfArc);
    CDxfArc arc;
    arc.m_radius = 20;
    arc.m_endAngle = 180;
    arc.Serialize(w);
    // One connection point and, below, one accessory, each preceded by its I32 count.
    w.WriteI32(1);
    CCadObjectConnectionPoint point;
    point.m_nType = 1;
    point.m_dY = 20;
    point.m_dAngle = 270;
    point.Serialize(w);
    w.WriteI32(1);
    CAdditionalObject accessory;
    accessory.m_nArticleId = 501;
    accessory.Serialize(w);
    // Each later version appends fields after those of the one before. Versions 6 to 9 add nothing
    // in this layout.
    if (version >= 2)
        w.WriteI32(f.categoryId);
    if (version >= 3) {
        w.WriteI32(f.gas);
        w.WriteI32(f.water);
        w.WriteI32(f.sewage);
    }
    if (version >= 4) {
        SerializeStringMap(w, f.shortNames);
        SerializeStringMap(w, f.captions);
    }
    if (version >= 5) {
        // The key count comes first, then the keys in the order given, duplicates included.
        w.WriteI32(static_cast<int32_t>(f.keys.size()));
        for (int32_t key : f.keys)
            w.WriteI32(key);
    }
    if (version >= 10) {
        w.WriteI32(f.systemId);
        w.WriteI32(f.viewKind);
        w.WriteString(f.image2D);
        w.WriteString(f.image3D);
    }
    if (version >= 11)
        w.WriteString(f.warning);
    if (version >= 12) {
        w.WriteI32(f.variableLength);
        w.WriteDouble(f.minWidth);
        w.WriteDouble(f.maxWidth);
    }
    if (version >= 13)
        w.WriteDouble(f.fixedPart);
    // The finished bytes, with no sentinel; WithSentinel adds one where needed.
    return w.TakeBytes();
}

// Adds the sentinel as a U32 after the record's bytes.
std::vector<uint8_t> WithSentinel(std::vector<uint8_t> bytes)
{
    ArchiveWriter w;
    w.WriteU32(kSentinel);
    bytes.insert(bytes.end(), w.Bytes().begin(), w.Bytes().end());
    return bytes;
}

// Expects the sentinel right after the record and nothing after it.
void Load(CLibraryObject& object, const std::vector<uint8_t>& recordWithSentinel)
{
    ArchiveReader reader(recordWithSentinel);
    object.Serialize(reader);
    EXPECT_EQ(reader.ReadU32(), kSentinel);
    EXPECT_EQ(reader.Remaining(), 0u);
}

// What a record of `version` holds once read: the rich fields for what the
// version has, the defaults for the rest.
Fields ExpectedAfterLoading(int32_t version)
{
    const Fields rich = RichFields();
    Fields f;
    if (version >= 2)
        f.categoryId = rich.categoryId;
    if (version >= 3) {
        f.gas = rich.gas;
        f.water = rich.water;
        f.sewage = rich.sewage;
    }
    if (version >= 4) {
        f.shortNames = rich.shortNames;
        f.captions = rich.captions;
    } else {
        f.shortNames = {{"DE", f.shortName}};
        f.captions = {{"DE", f.caption}};
    }
    if (version >= 5)
        f.keys = rich.keys;
    if (version >= 10) {
        f.systemId = rich.systemId;
        f.viewKind = rich.viewKind;
        f.image2D = rich.image2D;
        f.image3D = rich.image3D;
    }
    if (version >= 11)
        f.warning = rich.warning;
    if (version >= 12) {
        f.variableLength = rich.variableLength;
        f.minWidth = rich.minWidth;
        f.maxWidth = rich.maxWidth;
    }
    if (version >= 13)
        f.fixedPart = rich.fixedPart;
    return f;
}

// The key set starts with 55. After loading, its size matches the version's keys, so loading
// replaces the set, and versions before 5 leave it empty. Each version also carries the entry of
// the unknown type 7, which must be skipped without losing the arc after it.
TEST(CLibraryObjectTest, LoadsEveryVersionAndStoresVersion13)
{
    for (int32_t version : {1, 3, 4, 5, 10, 11, 12, 13}) {
        SCOPED_TRACE(version);
        CLibraryObject object;
        object.m_KeySet.insert(55);
        Load(object, WithSentinel(LibraryRecord(version, RichFields(), true)));

        const Fields expected = ExpectedAfterLoading(version);
        EXPECT_EQ(object.m_nId, 101);
        EXPECT_EQ(object.m_dWidth, 1000);
        ASSERT_EQ(object.m_Shapes.size(), 2u);
        EXPECT_EQ(GetDxfType(object.m_Shapes[1]), kDxfArc);
        ASSERT_EQ(object.m_ConnectionPoints.size(), 1u);
        EXPECT_EQ(object.m_ConnectionPoints[0].m_dAngle, 270);
        ASSERT_EQ(object.m_Accessories.size(), 1u);
        EXPECT_EQ(object.m_nCategoryId, expected.categoryId);
        EXPECT_EQ(object.m_bSewage, expected.sewage);
        EXPECT_EQ(object.m_ShortNames, expected.shortNames);
        EXPECT_EQ(object.m_Captions, expected.captions);
        EXPECT_EQ(object.m_KeySet.size(), expected.keys.size());
        EXPECT_EQ(object.m_nSystemId, expected.systemId);
        EXPECT_EQ(object.m_nViewKind, expected.viewKind);
        EXPECT_EQ(object.m_strImage2D, expected.image2D);
        EXPECT_EQ(object.m_strWarning, expected.warning);
        EXPECT_EQ(object.m_bVariableLength, expected.variableLength);
        EXPECT_EQ(object.m_dMaxWidth, expected.maxWidth);
        EXPECT_EQ(object.m_dFixedPart, expected.fixedPart);

        // Written back: version 13 with what was read and the defaults, and
        // without the unknown shape entry.
        EXPECT_EQ(StoreRecord(object), LibraryRecord(13, expected));
    }
}

// The keys 30, -4, 7, 30 keep three entries, so duplicates collapse. Inserting the same keys in
// another order stores the same bytes, so the stored order does not follow the insertion order.
TEST(CLibraryObjectTest, KeySetIsStoredInAscendingOrder)
{
    Fields f = RichFields();
    f.keys = {30, -4, 7, 30};
    CLibraryObject object;
    Load(object, WithSentinel(LibraryRecord(13, f)));
    ASSERT_EQ(object.m_KeySet.size(), 3u);

    CLibraryObject other;
    other.CopyFrom(object);
    other.m_KeySet.clear();
    for (int32_t key : {7, 30, -4})
        other.m_KeySet.insert(key);
    EXPECT_EQ(StoreRecord(other), StoreRecord(object));
}

// Digits are grouped 3, 3 and the rest, with a space after each of the first two groups:
// "6482075113" gives "648 207 5113". Short inputs are padded rather than rejected, so "ab" gives
// "ab" plus two spaces.
TEST(CLibraryObjectTest, FormatOrderNumber)
{
    const std::pair<const char*, const char*> cases[] = {
        {"6482075113", "648 207 5113"},
        {"1234567", "123 456 7"},
        {"ab", "ab  "},
        {"", "  "},
    };
    for (const auto& [number, formatted] : cases)
        EXPECT_EQ(CLibraryObject::FormatOrderNumber(number), formatted) << number;
}

// Points the program folder at a fixed test path and resets it afterwards so other tests see no
// folder.
class CLibraryObjectImageTest : public testing::Test {
protected:
    void SetUp() override { platform::SetProgramFolderForTesting("/opt/brenvik/"); }
    void TearDown() override { platform::SetProgramFolderForTesting(""); }
};

// Backslashes in a stored name become slashes, and the name goes below Images2D or Images3D. A
// ".." inside a file name is allowed, but a ".." component, an absolute path, a share path or a
// drive letter gives "". When the second argument is false, the stored name comes back as it is.
TEST_F(CLibraryObjectImageTest, ImagePathsStayBelowTheImageFolders)
{
    EXPECT_EQ(CLibraryObject::GetImageFolder(false), "/opt/brenvik/Images2D");
    EXPECT_EQ(CLibraryObject::GetImageFolder(true), "/opt/brenvik/Images3D");

    struct Case {
        const char* name;
        const char* path;
    };
    const Case cases[] = {
        {"valves\\gate.png", "/opt/brenvik/Images2D/valves/gate.png"},
        {"bend..old.png", "/opt/brenvik/Images2D/bend..old.png"},
        {"", ""},
        {"..\\..\\etc\\passwd", ""},
        {"valves/../../secret.png", ""},
        {"/etc/passwd", ""},
        {"\\\\server\\share\\x.png", ""},
        {"C:\\Pictures\\x.png", ""},
        {"valves\\..", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CLibraryObject object;
        object.m_strImage2D = c.name;
        object.m_strImage3D = c.name;
        EXPECT_EQ(object.GetImagePath(false, true), c.path);
        EXPECT_EQ(object.GetImagePath(false, false), c.name);
    }
    CLibraryObject object;
    object.m_strImage3D = "x.pdf";
    EXPECT_EQ(object.GetImagePath(true, true), "/opt/brenvik/Images3D/x.pdf");
    // The 2D lookup reads only the 2D name, so an object with just a 3D image gives "".
    EXPECT_EQ(object.GetImagePath(false, true), "");
}

// Only the part after an "Images2D" or "Images3D" component of the matching kind is stored, with
// either separator. A lowercase folder name or the other kind's folder keeps the whole path. A
// path that ends at the folder name stores "". The other image name stays empty.
TEST_F(CLibraryObjectImageTest, SetImagePathKeepsWhatFollowsTheFolderName)
{
    struct Case {
        bool image3D;
        const char* path;
        const char* stored;
    };
    const Case cases[] = {
        {false, "/opt/brenvik/Images2D/valves/gate.png", "valves/gate.png"},
        {true, "C:\\Brenvik\\Images3D\\gate.pdf", "gate.pdf"},
        {false, "/home/me/images2d/gate.png", "/home/me/images2d/gate.png"},
        {true, "/opt/brenvik/Images2D/gate.png", "/opt/brenvik/Images2D/gate.png"},
        {false, "/opt/Images2D", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        CLibraryObject object;
        object.SetImagePath(c.image3D, c.path);
        EXPECT_EQ(c.image3D ? object.m_strImage3D : object.m_strImage2D, c.stored);
        EXPECT_EQ(c.image3D ? object.m_strImage2D : object.m_strImage3D, "");
    }
}

// The copy's stored record equals the source's, so its extra circle is gone. The target keeps its
// own preview, and a new object's stays null. Changing the copy's accessories, the accessories on
// its connection points, or its shapes leaves the source's counts at 1 and its line end at 1000.
TEST(CLibraryObjectTest, CopyFromIsDeepAndLeavesThePreview)
{
    CLibraryObject source;
    Load(source, WithSentinel(LibraryRecord(13, RichFields())));
    source.m_ConnectionPoints[0].m_Accessories.emplace_back();
    source.m_pPreview = PreviewImagePtr(new PreviewImage{200}, [](PreviewImage* p) { delete p; });

    CLibraryObject copy;
    copy.m_pPreview = PreviewImagePtr(new PreviewImage{100}, [](PreviewImage* p) { delete p; });
    copy.m_Shapes.push_back(CDxfCircle());
    copy.CopyFrom(source);
    EXPECT_EQ(StoreRecord(copy), StoreRecord(source));
    EXPECT_NE(copy.m_pPreview.get(), source.m_pPreview.get());

    CLibraryObject fresh;
    fresh.CopyFrom(source);
    EXPECT_EQ(fresh.m_pPreview, nullptr);
    EXPECT_EQ(copy.m_pPreview->width, 100);

    fresh.m_Accessories[0].m_nCount = 9;
    fresh.m_ConnectionPoints[0].m_Accessories[0].m_nCount = 9;
    std::get<CDxfLine>(fresh.m_Shapes[0]).m_x2 = 5;
    EXPECT_EQ(source.m_Accessories[0].m_nCount, 1);
    EXPECT_EQ(source.m_ConnectionPoints[0].m_Accessories[0].m_nCount, 1);
    EXPECT_EQ(std::get<CDxfLine>(source.m_Shapes[0]).m_x2, 1000.0f);
}

} // namespace
