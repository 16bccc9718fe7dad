import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.noven.tessera as Tessera
import org.noven.basis as Basis
import org.noven.vantile.formcard

// The application's About page from about data given as a plain object: links, licences,
// releases, libraries and people.
TestCase {
    id: testCase
    name: "AboutPage"
    width: 800
    height: 900
    visible: true
    when: windowShown

    readonly property string tracker: "https://bugs.noven.org/enter_bug.cgi?"

    Component {
        id: pageComponent
        AboutPage {
            width: 800
            height: 900
        }
    }

    Component {
        id: windowComponent
        Tessera.ApplicationWindow {
            width: 800
            height: 900
            property alias page: page
            AboutPage {
                id: page
                anchors.fill: parent
            }
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    // The fields every about data carries, with the given ones replacing them.
    function aboutData(fields) {
        return Object.assign({
            displayName: "Sample",
            version: "2.0",
            shortDescription: "A sample application",
            componentName: "sample",
            productName: "sample",
            homepage: "",
            desktopFileName: "com.example.sample",
            copyrightStatement: "© 2026 The authors",
            otherText: "",
            licenses: [],
        }, fields);
    }

    // An about data url() function from a table of kinds.
    function urls(table) {
        return type => table[type] ?? "";
    }

    function init() {
        failOnWarning(/.?/);
    }

    function findChild(item, name) {
        if (!item) {
            return null;
        }
        if (item.objectName === name) {
            return item;
        }
        const children = item instanceof QQC2.Popup ? [item.contentItem, item.header] : Array.from(item.children);
        for (const child of children) {
            const found = findChild(child, name);
            if (found) {
                return found;
            }
        }
        return null;
    }

    function findImage(item) {
        if (item instanceof Image && String(item.source).startsWith("https:")) {
            return item;
        }
        for (const child of Array.from(item.children)) {
            const found = findImage(child);
            if (found) {
                return found;
            }
        }
        return null;
    }

    function findAll(item, name, result) {
        result = result ?? [];
        if (item.objectName === name) {
            result.push(item);
        }
        for (const child of Array.from(item.children)) {
            findAll(child, name, result);
        }
        return result;
    }

    function createPage(fields, properties) {
        return createTemporaryObject(pageComponent, testCase, Object.assign({ aboutData: aboutData(fields) }, properties || {}));
    }

    // Each row: the about data's fields, then the link every entry of the grid shows ("" = hidden).
    function test_links_data() {
        const T = Basis.AboutUrlType;
        const none = { homepageLink: "", donateLink: "", getInvolvedLink: "", bugLink: "", chatRoomLink: "",
                       socialProfileLink: "", sourceCodeLink: "" };
        const row = (tag, fields, links) => ({ tag: tag, fields: fields, links: Object.assign({}, none, links) });
        return [
            row("nothing to link", {}, {}),
            row("homepage only", { homepage: "https://example.org" }, { homepageLink: "https://example.org" }),
            row("the maker's defaults", { desktopFileName: "org.noven.sample", componentName: "my app" }, {
                donateLink: "https://noven.org/donate?app=my%20app",
                getInvolvedLink: "https://community.noven.org/Get_Involved",
            }),
            row("links of the application", {
                url: urls({ [T.Contribute]: "https://example.org/join", [T.Donation]: "https://example.org/give",
                            [T.VCSBrowser]: "https://example.org/code" }),
                desktopFileName: "org.noven.sample",
            }, {
                donateLink: "https://example.org/give?app=sample",
                getInvolvedLink: "https://example.org/join",
                sourceCodeLink: "https://example.org/code",
            }),
            row("a donation link with a query", {
                url: urls({ [T.Donation]: "https://example.org/give?lang=en" }), componentName: "a&b",
            }, { donateLink: "https://example.org/give?lang=en&app=a%26b" }),
            row("an empty url function falls back", { url: urls({}), desktopFileName: "org.noven.x" }, {
                donateLink: "https://noven.org/donate?app=sample",
                getInvolvedLink: "https://community.noven.org/Get_Involved",
            }),
            row("plain e-mail", { bugAddress: "bugs@example.org" }, { bugLink: "mailto:bugs@example.org" }),
            row("web form", { bugAddress: "https://example.org/report" }, { bugLink: "https://example.org/report" }),
            row("mailto with options", { bugAddress: "mailto:bugs@example.org?subject=Bug" },
                { bugLink: "mailto:bugs@example.org?subject=Bug" }),
            row("no at sign", { bugAddress: "bugs" }, { bugLink: "bugs" }),
            row("default address, product and component", {
                bugAddress: "submit@bugs.noven.org", productName: "sample/general", version: "2.0",
            }, { bugLink: tracker + "format=guided&product=sample&version=2.0&component=general" }),
            row("default address, product alone", { bugAddress: "submit@bugs.noven.org", productName: "sample" },
                { bugLink: tracker + "format=guided&product=sample&version=2.0" }),
            row("default address, three parts", { bugAddress: "submit@bugs.noven.org", productName: "a/b/c" },
                { bugLink: tracker + "format=guided&product=a&version=2.0" }),
            row("default address, values encoded", {
                bugAddress: "submit@bugs.noven.org", productName: "a&b/c d", version: "1.0 beta",
            }, { bugLink: tracker + "format=guided&product=a%26b&version=1.0%20beta&component=c%20d" }),
            row("chat room name", { url: urls({ [T.XNovenMatrixRoom]: "#sample:example.org" }) },
                { chatRoomLink: "https://matrix.to/#/#sample:example.org" }),
            row("chat room link", { url: urls({ [T.XNovenMatrixRoom]: "https://chat.example.org/room" }) },
                { chatRoomLink: "https://chat.example.org/room" }),
            row("social handle", { url: urls({ [T.XNovenMastodon]: "@sample@social.example" }) },
                { socialProfileLink: "https://social.example/@sample" }),
            row("social link", { url: urls({ [T.XNovenMastodon]: "https://social.example/@sample" }) },
                { socialProfileLink: "https://social.example/@sample" }),
            row("handle without a server", { url: urls({ [T.XNovenMastodon]: "@sample" }) }, {}),
            row("handle with an empty server", { url: urls({ [T.XNovenMastodon]: "@sample@" }) }, {}),
            row("handle with a space", { url: urls({ [T.XNovenMastodon]: "@sam ple@social.example" }) }, {}),
        ];
    }

    function test_links(data) {
        const page = createPage(data.fields);
        const grid = findChild(page, "linksGrid");
        let any = false;
        for (const name in data.links) {
            const link = findChild(page, name);
            verify(link, name);
            const expected = data.links[name];
            compare(link.visible, expected !== "", name + " shown");
            if (expected !== "") {
                compare(String(link.url), expected, name);
                any = true;
            }
        }
        compare(grid.visible, any);
    }

    function test_licenses() {
        const page = createPage({ licenses: [{ name: "GPL", text: "First line\nsecond line\n\n  Indented" }] });
        const header = findChild(page, "licensesHeader");
        verify(header.visible);
        compare(header.title, "License");
        page.aboutData = aboutData({ licenses: [{ name: "GPL", text: "g" }, { name: "MIT", text: "m" }] });
        compare(header.title, "Licenses");

        const loader = findChild(page, "licenseLoader");
        verify(!loader.active);
        const rows = Array.from(findChild(page, "licensesCard").children[0].contentItem.children)
            .filter(child => child.text === "MIT");
        compare(rows.length, 1);
        mouseClick(rows[0]);
        tryVerify(() => loader.item && loader.item.opened);
        compare(loader.item.title, "MIT");
        compare(loader.item.text, "m");
        compare(loader.item.parent, page.QQC2.Overlay.overlay, "centred on the window");
        loader.item.close();
        tryCompare(loader, "active", false);
        compare(loader.item, null);

        page.aboutData = aboutData({ licenses: [] });
        verify(!header.visible);
        verify(!findChild(page, "licensesCard").visible);
    }

    function test_releases() {
        const releases = [
            { version: "2.0", date: new Date(2026, 5, 1), description: "<ul><li>Faster</li></ul>", url: "https://example.org/2.0" },
            { version: "1.1", date: new Date(2025, 0, 1), description: "", url: "" },
            { version: "1.0", date: new Date(2024, 0, 1) },
        ];
        const page = createPage({ releases: releases });
        verify(findChild(page, "releasesHeader").visible);
        compare(AboutComponent.releaseVersions, ["2.0", "1.1", "1.0"]);
        compare(AboutComponent.currentVersion, "2.0");

        const latest = findChild(page, "latestRelease");
        compare(findAll(page, "latestRelease").length, 1);
        compare(findChild(latest, "releaseVersion").text, "2.0");
        verify(findChild(latest, "releaseDescription").visible);
        verify(findChild(latest, "releaseLink").visible);

        const seen = createTemporaryObject(spyComponent, testCase, { target: AboutComponent, signalName: "hasNewReleasesChanged" });
        const loader = findChild(page, "releaseHistoryLoader");
        mouseClick(findChild(page, "previousReleasesButton"));
        tryVerify(() => loader.item && loader.item.opened);
        compare(seen.count, 1, "the version is marked as seen");
        verify(!AboutComponent.hasNewReleases);
        compare(loader.item.releases.length, 3);
        compare(loader.item.parent, page.QQC2.Overlay.overlay, "centred on the window");
        loader.item.close();
        tryCompare(loader, "active", false);
        compare(loader.item, null);

        page.aboutData = aboutData({});
        verify(!findChild(page, "releasesHeader").visible);
        compare(findChild(page, "latestRelease"), null);
        compare(AboutComponent.releaseVersions, []);
    }

    function test_latestReleaseWithoutDetails() {
        const page = createPage({ releases: [{ version: "3.0", date: new Date(NaN), description: "", url: "" }] });
        const latest = findChild(page, "latestRelease");
        verify(!findChild(latest, "releaseDate").visible);
        verify(!findChild(latest, "releaseDescription").visible);
        verify(!findChild(latest, "releaseLink").visible);
    }

    function test_libraries() {
        const page = createPage({});
        const rows = findAll(page, "libraryRow");
        const components = AboutComponent.components;
        compare(rows.length, components.length);
        verify(rows.length >= 3);
        for (let i = 0; i < rows.length; ++i) {
            compare(rows[i].modelData.name, components[i].name);
            compare(findChild(rows[i], "licenseButton").visible, components[i].licenses.key !== 0, components[i].name);
        }
        // The platform entry comes first and has no licence.
        verify(!findChild(rows[0], "licenseButton").visible);

        // A licence button opens the licence.
        const loader = findChild(page, "licenseLoader");
        findChild(rows[rows.length - 1], "licenseButton").clicked();
        tryVerify(() => loader.item && loader.item.opened);
        compare(loader.item.title, components[components.length - 1].name);
        loader.item.close();
        tryCompare(loader, "active", false);

        page.showLibraries = false;
        verify(!findChild(page, "librariesHeader").visible);
        verify(!findChild(page, "librariesCard").visible);
        compare(findChild(page, "librariesRepeater").count, 0);
    }

    function test_copyReport() {
        const window = createTemporaryObject(windowComponent, testCase);
        window.page.aboutData = aboutData({});
        const notified = createTemporaryObject(spyComponent, testCase, { target: window, signalName: "passiveNotificationShown" });
        const header = findChild(window.page, "librariesHeader");
        compare(header.actions[0].text, "Copy to Clipboard");
        header.actions[0].trigger();
        compare(notified.count, 1);
        compare(notified.signalArguments[0][0], "System information copied to clipboard.");

        // Outside a framework window the report is copied without a notification.
        const page = createPage({});
        findChild(page, "librariesHeader").actions[0].trigger();
    }

    function test_people() {
        // The avatar asks a closed port on this machine for its picture, and reports the failure.
        ignoreWarning(/QQuickImage: /);
        const page = createPage({
            authors: [
                { name: "Ada", task: "Author", emailAddress: "ada@example.org", webAddress: "https://ada.example",
                  ocsUsername: "ada", avatarUrl: "https://127.0.0.1:9/ada.png" },
                { name: "Bob", task: "", avatarUrl: "http://127.0.0.1:9/bob.png" },
            ],
            credits: [],
        });
        verify(findChild(page, "authorsSection").visible);
        verify(!findChild(page, "creditsSection").visible);
        verify(!findChild(page, "translatorsSection").visible);
        const rows = findAll(findChild(page, "authorsSection"), "personRow");
        compare(rows.length, 2);

        const adaAvatar = findChild(rows[0], "personAvatar");
        compare(String(adaAvatar.source), "https://127.0.0.1:9/ada.png?s=" + adaAvatar.width);
        const picture = findImage(adaAvatar);
        tryCompare(picture, "status", Image.Error);
        compare(String(findChild(rows[1], "personAvatar").source), "");

        const buttons = ["storeButton", "emailButton", "webButton"];
        for (const name of buttons) {
            verify(findChild(rows[0], name).visible, name);
            verify(!findChild(rows[1], name).visible, name);
        }
        compare(findChild(rows[0], "storeButton").link, "https://store.noven.org/u/ada");
        compare(findChild(rows[0], "emailButton").link, "mailto:ada@example.org");
        compare(findChild(rows[0], "webButton").link, "https://ada.example");
        compare(findChild(rows[0], "webButton").toolTipText, "https://ada.example");
        compare(findChild(rows[0], "emailButton").toolTipText, "Send an email to ada@example.org");
    }

    function test_identity() {
        const page = createPage({ copyrightStatement: "" });
        compare(page.title, "About Sample");
        verify(!findChild(page, "copyrightRow").visible);
        verify(!findChild(page, "descriptionHeader").visible);
        compare(String(findChild(page, "applicationIcon").source), "sample");
        page.aboutData = aboutData({ otherText: "Words", programLogo: "sample-logo" });
        verify(findChild(page, "copyrightRow").visible);
        verify(findChild(page, "descriptionHeader").visible);
        compare(String(findChild(page, "applicationIcon").source), "sample-logo");
    }
}
