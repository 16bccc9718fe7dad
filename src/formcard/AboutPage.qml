import QtQuick
import QtQuick.Layouts
import QtQuick.Controls as QQC2
import org.noven.tessera as Tessera
import org.noven.basis as Basis
import org.noven.vantile.private
import org.noven.vantile.components as Components
import org.noven.vantile.formcard
import "private" as Private
import "private/AboutEndpoints.js" as Endpoints

// The application's About page, built from its about data: identity, copyright, licences,
// links, releases, the libraries in use and the people behind it.
FormCardPage {
    id: page

    property var aboutData: Basis.AboutData

    property url getInvolvedUrl: {
        const contribute = _url(Basis.AboutUrlType.Contribute);
        if (contribute !== "") {
            return contribute;
        }
        return _isMakersApplication ? Endpoints.communityWiki + "/Get_Involved" : "";
    }
    property url donateUrl: {
        const donation = _url(Basis.AboutUrlType.Donation);
        if (donation !== "") {
            return donation;
        }
        return _isMakersApplication ? Endpoints.website + "/donate" : "";
    }
    property bool showLibraries: true

    readonly property bool _hasUrlFunction: !!aboutData && typeof aboutData.url === "function"
    readonly property bool _isMakersApplication: String(aboutData.desktopFileName ?? "").startsWith("org.noven.")
    readonly property var _releases: aboutData.releases ? Array.from(aboutData.releases) : []

    // The seven addresses of the links grid, in its order.
    readonly property string _homepageLink: aboutData.homepage ?? ""
    readonly property string _donationLink: Endpoints.donationUrl(donateUrl, aboutData.componentName)
    readonly property string _getInvolvedLink: String(getInvolvedUrl)
    readonly property string _bugLink: Endpoints.bugReportUrl(aboutData.bugAddress, aboutData.productName, aboutData.version)
    readonly property string _chatRoomLink: _hasUrlFunction ? Endpoints.chatRoomUrl(_url(Basis.AboutUrlType.XNovenMatrixRoom)) : ""
    readonly property string _socialProfileLink: _hasUrlFunction ? Endpoints.socialProfileUrl(_url(Basis.AboutUrlType.XNovenMastodon)) : ""
    readonly property string _sourceCodeLink: _url(Basis.AboutUrlType.VCSBrowser)

    // The about data's link of a kind; empty without a url function.
    function _url(type) {
        if (!_hasUrlFunction) {
            return "";
        }
        const link = aboutData.url(type);
        return link ? String(link) : "";
    }

    // A dialog is made from its document, with what it shows given at its creation (the release
    // history requires its releases), each time its loader becomes active.
    function _loadDialog(loader: Loader, document: string, properties: var) {
        if (!loader.active) {
            loader.source = "";
            return;
        }
        loader.setSource(Qt.resolvedUrl(document), properties);
    }

    function _copyReport() {
        AboutComponent.copyToClipboard();
        const window = page.Window.window;
        if (window instanceof Tessera.AbstractApplicationWindow) {
            window.showPassiveNotification(I18n.i18nc("@info", "System information copied to clipboard."), "short");
        }
    }

    title: I18n.i18n("About %1", aboutData.displayName)

    FormCard {
        objectName: "identityCard"
        autoSeparators: true
        Layout.topMargin: Tessera.Units.largeSpacing * 4

        AbstractFormDelegate {
            background: null
            Accessible.name: page.aboutData.displayName + " " + page.aboutData.version

            contentItem: RowLayout {
                spacing: Tessera.Units.smallSpacing * 2

                Tessera.Icon {
                    objectName: "applicationIcon"
                    source: page.aboutData.programLogo || Tessera.Settings.applicationWindowIcon || page.aboutData.componentName
                    Layout.preferredHeight: Tessera.Units.iconSizes.huge
                    Layout.preferredWidth: height
                    Layout.maximumWidth: page.width / 3
                    Layout.rightMargin: Tessera.Units.largeSpacing
                }

                ColumnLayout {
                    spacing: Tessera.Units.smallSpacing
                    Layout.fillWidth: true

                    Tessera.Heading {
                        text: page.aboutData.displayName + " " + page.aboutData.version
                        wrapMode: Text.WordWrap
                        Layout.fillWidth: true
                    }

                    Tessera.Heading {
                        level: 3
                        type: Tessera.Heading.Type.Secondary
                        text: page.aboutData.shortDescription ?? ""
                        wrapMode: Text.WordWrap
                        Layout.fillWidth: true
                    }
                }
            }
        }

        FormTextDelegate {
            objectName: "copyrightRow"
            text: I18n.i18n("Copyright")
            description: page.aboutData.copyrightStatement
            descriptionItem.textFormat: Text.PlainText
            visible: page.aboutData.copyrightStatement !== ""
        }
    }

    FormHeader {
        objectName: "descriptionHeader"
        title: I18n.i18n("Description")
        visible: page.aboutData.otherText !== ""
    }

    FormCard {
        visible: page.aboutData.otherText !== ""

        FormTextDelegate {
            text: page.aboutData.otherText
            textItem.wrapMode: Text.WordWrap
        }
    }

    FormHeader {
        objectName: "licensesHeader"
        title: I18n.i18np("License", "Licenses", page.aboutData.licenses.length)
        visible: page.aboutData.licenses.length > 0
    }

    FormCard {
        objectName: "licensesCard"
        visible: page.aboutData.licenses.length > 0

        Repeater {
            model: page.aboutData.licenses

            FormButtonDelegate {
                required property var modelData

                text: modelData.name
            }

            // The dialog is the page's: a row is told here what to open.
            onItemAdded: (index, item) => {
                const license = page.aboutData.licenses[index];
                (item as FormButtonDelegate).clicked.connect(() => licenseLoader.open(license.name, license.text));
            }
        }
    }

    FormGridContainer {
        objectName: "linksGrid"
        visible: [page._homepageLink, page._donationLink, page._getInvolvedLink, page._bugLink,
                  page._chatRoomLink, page._socialProfileLink, page._sourceCodeLink].some(link => link !== "")
        Layout.topMargin: Tessera.Units.gridUnit

        FormLinkDelegate {
            objectName: "homepageLink"
            text: I18n.i18n("Homepage")
            icon.name: "globe-symbolic"
            url: page._homepageLink
            visible: url !== ""
        }
        FormLinkDelegate {
            objectName: "donateLink"
            text: I18n.i18n("Donate")
            icon.name: "donate-symbolic"
            url: page._donationLink
            visible: String(page.donateUrl) !== ""
        }
        FormLinkDelegate {
            objectName: "getInvolvedLink"
            text: I18n.i18n("Get Involved")
            icon.name: "applications-development-symbolic"
            url: page._getInvolvedLink
            visible: url !== ""
        }
        FormLinkDelegate {
            objectName: "bugLink"
            text: I18n.i18n("Report a Bug")
            icon.name: "tools-report-bug-symbolic"
            url: page._bugLink
            visible: url !== ""
        }
        FormLinkDelegate {
            objectName: "chatRoomLink"
            text: I18n.i18n("Matrix Channel")
            icon.name: "im-matrix"
            url: page._chatRoomLink
            visible: url !== ""
        }
        FormLinkDelegate {
            objectName: "socialProfileLink"
            text: I18n.i18n("Mastodon")
            icon.name: "im-mastodon"
            url: page._socialProfileLink
            visible: url !== ""
        }
        FormLinkDelegate {
            objectName: "sourceCodeLink"
            text: I18n.i18n("Source Code")
            icon.name: "code-context-symbolic"
            url: page._sourceCodeLink
            visible: url !== ""
        }
    }

    FormHeader {
        objectName: "releasesHeader"
        title: I18n.i18nc("@title:group", "Releases")
        visible: page._releases.length > 0
    }

    Loader {
        id: releasesLoader

        objectName: "releasesLoader"
        active: page._releases.length > 0
        visible: active
        Layout.fillWidth: true

        sourceComponent: Private.AboutLatestReleaseCard {}
    }

    FormHeader {
        objectName: "librariesHeader"
        title: I18n.i18n("Libraries in use")
        visible: page.showLibraries
        actions: [
            Tessera.Action {
                text: I18n.i18nc("@action:button", "Copy to Clipboard")
                icon.name: "edit-copy-symbolic"
                onTriggered: page._copyReport()
            }
        ]
    }

    FormCard {
        objectName: "librariesCard"
        visible: page.showLibraries
        autoSeparators: true

        Repeater {
            objectName: "librariesRepeater"
            model: page.showLibraries ? AboutComponent.components : []
            delegate: Private.AboutLibraryRow {}

            onItemAdded: (index, item) => {
                const row = item as Private.AboutLibraryRow;
                row.licenseRequested.connect(() => licenseLoader.open(row.modelData.name, row.modelData.licenses.text));
            }
        }
    }

    Repeater {
        model: [
            { title: I18n.i18n("Authors"), people: page.aboutData.authors, name: "authors" },
            { title: I18n.i18n("Credits"), people: page.aboutData.credits, name: "credits" },
            { title: I18n.i18n("Translators"), people: page.aboutData.translators, name: "translators" }
        ]

        ColumnLayout {
            id: peopleSection

            required property var modelData
            readonly property var people: modelData.people ? Array.from(modelData.people) : []

            objectName: modelData.name + "Section"
            spacing: 0
            visible: people.length > 0
            Layout.fillWidth: true

            FormHeader {
                title: peopleSection.modelData.title
            }

            FormCard {
                autoSeparators: true

                Repeater {
                    model: peopleSection.people
                    delegate: Private.AboutPersonRow {}
                }
            }
        }
    }

    // What the page holds besides its cards: never shown, never laid out.
    Item {
        visible: false

        Binding {
            target: AboutComponent
            property: "currentVersion"
            value: page.aboutData.version
        }

        Binding {
            target: AboutComponent
            property: "releaseVersions"
            value: page._releases.map(release => release.version)
        }

        // The loaded cards and dialogs are handed what they show, and report back here.
        Binding {
            target: releasesLoader.item as Private.AboutLatestReleaseCard
            property: "release"
            value: page._releases[0]
        }

        Connections {
            target: releasesLoader.item as Private.AboutLatestReleaseCard
            function onPreviousReleasesRequested() {
                releaseHistoryLoader.active = true;
            }
        }

        Connections {
            target: licenseLoader.item as AboutLicenseDialog
            function onClosed() {
                licenseLoader.active = false;
            }
        }

        Connections {
            target: releaseHistoryLoader.item as AboutReleaseDialog
            function onClosed() {
                releaseHistoryLoader.active = AboutComponent.hasNewReleases;
            }
        }
    }

    Loader {
        id: licenseLoader

        property string title
        property string text

        function open(title, text) {
            licenseLoader.title = title;
            licenseLoader.text = text;
            active = true;
        }

        objectName: "licenseLoader"
        active: false
        visible: false
        Layout.maximumHeight: 0

        onActiveChanged: page._loadDialog(licenseLoader, "private/AboutLicenseDialog.qml", {
            title: Qt.binding(() => licenseLoader.title),
            text: Qt.binding(() => licenseLoader.text)
        })
        onLoaded: (item as AboutLicenseDialog).open()
    }

    Loader {
        id: releaseHistoryLoader

        objectName: "releaseHistoryLoader"
        active: false
        visible: false
        Layout.maximumHeight: 0

        onActiveChanged: page._loadDialog(releaseHistoryLoader, "private/AboutReleaseDialog.qml", {
            releases: Qt.binding(() => page._releases)
        })
        onLoaded: {
            (item as AboutReleaseDialog).open();
            AboutComponent.updateLastSeenVersion();
        }
    }
}
