/*
 * Checks in which order SearchPath looks through its folders, and that no name leads out of them,
 * using real files under a temporary root.
 */
#include "engine/io/SearchPath.h"

#include "engine/base/Error.h"

namespace kestrel {

TEST(SearchPath, LanguageShadowsDownloadsWhichShadowThePackage) {
    const TemporaryFolder root;
    const std::vector<std::string> frontToBack = {"downloads/res/en", "package/res/en", "downloads",
                                                  "package"};
    // Each copy contains its folder's name, so the text that is read tells which folder won.
    for (const std::string& folder : frontToBack)
        writeFile(root.path() / folder / "res/a.txt", folder);

    SearchPath path(root.path() / "package");
    // Adding the same folders again must leave the order as it was. The relative "res/en" applies
    // to the downloads and to the package alike.
    for (int startUp = 0; startUp < 2; ++startUp) {
        path.addSearchPath(root.path() / "downloads", true);
        path.addSearchPath("res/en", true);
    }
    for (const std::string& folder : frontToBack) {
        EXPECT_EQ(path.read("res/a.txt"), folder);
        // With the winner gone, the next folder in line has to answer.
        std::filesystem::remove(root.path() / folder / "res/a.txt");
    }
    EXPECT_THAT([&] { path.read("res/a.txt"); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("res/a.txt")));
}

TEST(SearchPath, NothingOutsideItsFoldersIsFound) {
    const TemporaryFolder root;
    writeFile(root.path() / "secret", "");
    writeFile(root.path() / "package/res/a..b", "");
    SearchPath path(root.path() / "package");

    EXPECT_TRUE(path.find("res/a..b"));
    // The length 13 keeps the zero byte inside the last name; cut off there, it would match the
    // existing res/a..b.
    const std::string names[] = {root.path() / "secret",           "../secret", "res/../../secret", "res", "",
                                 std::string("res/a..b\0.png", 13)};
    for (const std::string& name : names)
        EXPECT_FALSE(path.find(name)) << name;
    EXPECT_THROW(path.addSearchPath("res/../..", true), Error);
}

} // namespace kestrel
