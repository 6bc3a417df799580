/*
 * Edits Android manifests and compares the outcome with expected text, lookups and errors. Each
 * manifest test writes a small file into a temporary folder, loads it by path and changes the
 * loaded document, then queries it or saves it and reads the file back. The last test covers the
 * paths that the Gradle project settings derive from a project folder.
 */
#include "framework/build/android/AndroidManifest.h"

#include "framework/build/android/GradleProjectSettings.h"
#include "platform/Files.h"
#include "platform/Log.h"

#include <gmock/gmock.h>

namespace topsix {
namespace {

class AndroidManifestTest : public testing::Test {
protected:
    // There is one file name for all callers, so a second call replaces the content of the first.
    // The returned path is what the AndroidManifest constructor takes.
    std::string Write(std::string_view content) {
        files.Replace("AndroidManifest.xml", content);
        return files.PathOf("AndroidManifest.xml");
    }

    // Must be declared before files, which is built from its path and has to be destroyed first.
    platform::TemporaryFolder folder;
    platform::Files files{folder.Path()};
};

TEST_F(AndroidManifestTest, EachEditIsMadeOnceAndTheRestOfTheFileStays) {
    AndroidManifest manifest(Write(R"(<?xml version="1.0" encoding="utf-8"?>
<!-- exported -->
<manifest xmlns:android="http://schemas.android.com/apk/res/android" package="com.tomkin.topsix">
  <application android:label="@string/app_name" android:icon="@mipmap/app_icon">
    <meta-data android:name="ads" value="stale" android:value="old"/>
  </application>
</manifest>
)"));
    std::vector<std::string> log;
    // The listener writes into log by reference, so log is declared first and outlives it.
    const Log::Listener listener([&](Log::Level, std::string_view message) { log.emplace_back(message); });
    // The second round repeats the same edits and must change nothing. The log shows it: "Create
    // node" appears in the first round and is absent from the second.
    for (int twice = 0; twice < 2; ++twice) {
        manifest.AddUsesPermission("android.permission.INTERNET");
        manifest.AddActivity("com.tomkin.Main");
        // The entry also carries a plain value attribute without the namespace. Updating replaces
        // android:value and drops the plain one, as the saved text below shows.
        manifest.AddOrUpdateMetaData("ads", "new");
        manifest.AddOrUpdateMetaData("fresh", "1");
        manifest.SetAttribute("label", "Top Six");
        manifest.SetAttribute("allowBackup", "false");
    }
    EXPECT_THAT(log, testing::ElementsAre("AddActivity com.tomkin.Main", "Create node", "----",
                                          "AddActivity com.tomkin.Main", "----"));
    EXPECT_TRUE(manifest.HasActivity("com.tomkin.Main"));
    // Names are compared whole, so the beginning of a registered name is no match.
    EXPECT_FALSE(manifest.HasActivity("com.tomkin"));
    EXPECT_STREQ(manifest.GetMetaData("fresh").attribute("android:value").value(), "1");
    EXPECT_FALSE(manifest.GetMetaData("missing"));

    // The test does not create the copy folder itself, so SaveAs has to.
    const std::string copy = files.PathOf("copy/AndroidManifest.xml");
    manifest.SaveAs(copy);
    // The comment and existing attributes stay, while indentation becomes four spaces. New
    // attributes and elements go to the end of their parent: allowBackup after icon, the
    // permission after the application.
    EXPECT_EQ(files.Read("copy/AndroidManifest.xml"), R"(<?xml version="1.0" encoding="utf-8"?>
<!-- exported -->
<manifest xmlns:android="http://schemas.android.com/apk/res/android" package="com.tomkin.topsix">
    <application android:label="Top Six" android:icon="@mipmap/app_icon" android:allowBackup="false">
        <meta-data android:name="ads" android:value="new" />
        <activity android:name="com.tomkin.Main" />
        <meta-data android:name="fresh" android:value="1" />
    </application>
    <uses-permission android:name="android.permission.INTERNET" />
</manifest>
)");
    EXPECT_TRUE(AndroidManifest(copy).HasUsesPermission("android.permission.INTERNET"));
}

TEST_F(AndroidManifestTest, FindsTheAndroidNamespaceByItsAddressWhateverItsPrefix) {
    // Here the prefix a is bound to the Android namespace and android is bound to nothing, so the
    // permission written with android:name does not count.
    AndroidManifest bound(Write(R"(<manifest xmlns:a="http://schemas.android.com/apk/res/android">
<uses-permission a:name="android.permission.VIBRATE"/><uses-permission android:name="android.permission.CAMERA"/>
<application/></manifest>)"));
    EXPECT_TRUE(bound.HasUsesPermission("android.permission.VIBRATE"));
    EXPECT_FALSE(bound.HasUsesPermission("android.permission.CAMERA"));
    // New attributes take the prefix the document already uses, giving a:label.
    bound.SetAttribute("label", "Top Six");
    EXPECT_STREQ(bound.ApplicationElement().attribute("a:label").value(), "Top Six");

    AndroidManifest unbound(Write("<manifest><application/></manifest>"));
    // Without a declaration of the namespace, the edit has to add one to the root, or the new
    // android:name would have an unbound prefix.
    unbound.AddActivity("Main");
    unbound.Save();
    EXPECT_THAT(*files.Read("AndroidManifest.xml"),
                testing::HasSubstr(R"(<manifest xmlns:android="http://schemas.android.com/apk/res/android">)"));
    EXPECT_TRUE(AndroidManifest(unbound.Path()).HasActivity("Main"));
}

TEST_F(AndroidManifestTest, RefusesWhatIsNoManifestAndEditsNoMissingApplication) {
    EXPECT_THROW(AndroidManifest(files.PathOf("missing.xml")), platform::FileError);
    // The application element is never closed, so parsing fails. The next case is well-formed XML
    // and fails on its root element instead.
    EXPECT_THAT([&] { AndroidManifest{Write("<manifest><application></manifest>")}; },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("no XML at byte")));
    EXPECT_THAT([&] { AndroidManifest{Write("<resources/>")}; },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("<manifest> at its root")));

    // Without an application element, lookups come back empty and edits that need it throw rather
    // than create it. Permissions sit directly under the manifest, so adding one still works.
    AndroidManifest bare(Write("<manifest/>"));
    EXPECT_FALSE(bare.ApplicationElement());
    EXPECT_FALSE(bare.HasActivity("Main") || bare.GetMetaData("ads"));
    EXPECT_THROW(bare.AddActivity("Main"), std::runtime_error);
    EXPECT_THROW(bare.AddOrUpdateMetaData("ads", "1"), std::runtime_error);
    EXPECT_THROW(bare.SetAttribute("label", "Top Six"), std::runtime_error);
    bare.AddUsesPermission("android.permission.INTERNET");
    EXPECT_TRUE(bare.HasUsesPermission("android.permission.INTERNET"));
}

TEST(GradleProjectSettingsTest, PathsLieBelowTheProjectAndTheManifestsIsKept) {
    EXPECT_EQ(AndroidManifest::GetManifestPath("out/launcher"), "out/launcher/src/main/AndroidManifest.xml");
    EXPECT_EQ(GradleProjectSettings::GetResFolderPath("out/launcher"), "out/launcher/src/main/res");
    std::string path = "out";
    // The path is changed in place, not returned.
    GradleProjectSettings::GetSourcePath(path);
    EXPECT_EQ(path, "out/src/main");

    GradleProjectSettings gradle;
    EXPECT_EQ(gradle.GetManifestPath("first"), "first/src/main/AndroidManifest.xml");
    // The first call fixes the path for this object, so the argument of later calls has no effect.
    EXPECT_EQ(gradle.GetManifestPath("second"), "first/src/main/AndroidManifest.xml");
}

} // namespace
} // namespace topsix
