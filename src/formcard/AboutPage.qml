import QtQuick
import QtQuick.Layouts
import QtQuick.Controls as QQC2
import org.noven.tessera as Tessera
import org.noven.basis as Basis
import org.noven.vantile.private
import org.noven.vantile.components as Components
import org.noven.vantile.formcard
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
                onClicked: licenseLoader.open(modelData.name, modelData.text)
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
        objectName: "releasesLoader"
        active: page._releases.length > 0
        visible: active
        Layout.fillWidth: true

        sourceComponent: FormCard {
            autoSeparators: true

            AbstractFormDelegate {
                objectName: "latestRelease"
                background: null

                contentItem: ColumnLayout {
                    readonly property var release: page._releases[0]
                    readonly property string description: release.description ?? ""
                    readonly property string url: release.url ? String(release.url) : ""

                    spacing: Tessera.Units.smallSpacing
                    Layout.preferredWidth: Tessera.Units.gridUnit * 30

                    QQC2.Label {
                        objectName: "releaseVersion"
                        text: parent.release.version
                        font.bold: true
                        Layout.fillWidth: true
                    }

                    QQC2.Label {
                        objectName: "releaseDate"
                        text: parent.release.date ? parent.release.date.toLocaleDateString(Qt.locale(), Locale.ShortFormat) : ""
                        color: Tessera.Theme.disabledTextColor
                        wrapMode: Text.WordWrap
                        visible: text !== ""
                        Layout.fillWidth: true
                    }

                    QQC2.Label {
                        objectName: "releaseDescription"
                        text: "<style>ul { margin-left: -30px; }</style>" + parent.description
                        textFormat: Text.RichText
                        wrapMode: Text.WordWrap
                        visible: parent.description !== ""
                        Layout.fillWidth: true
                        onLinkActivated: link => Qt.openUrlExternally(link)
                    }

                    QQC2.Label {
                        objectName: "releaseLink"
                        text: "<a href=\"" + parent.url.replace(/&/g, "&amp;").replace(/"/g, "&quot;") + "\">"
                              + I18n.i18n("More information") + "</a>"
                        textFormat: Text.RichText
                        visible: parent.url !== ""
                        Layout.fillWidth: true
                        onLinkActivated: link => Qt.openUrlExternally(link)
                    }
                }
            }

            FormButtonDelegate {
                objectName: "previousReleasesButton"
                text: I18n.i18nc("@action:button", "Show previous releases")
                onClicked: releaseHistoryLoader.active = true
            }
        }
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
            delegate: libraryRow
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
                    delegate: personRow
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

        Component {
            id: personRow

            AbstractFormDelegate {
                id: person

                required property var modelData
                readonly property string _avatarUrl: modelData.avatarUrl ? String(modelData.avatarUrl) : ""
                readonly property string _storeName: modelData.ocsUsername ?? ""
                readonly property string _emailAddress: modelData.emailAddress ?? ""
                readonly property string _webAddress: modelData.webAddress ? String(modelData.webAddress) : ""

                objectName: "personRow"
                background: null

                // Held by a property: an object with ids inside cannot be a deferred assignment.
                contentItem: _contentItem
                readonly property RowLayout _contentItem: RowLayout {
                    spacing: FormCardUnits.horizontalSpacing

                    Components.Avatar {
                        id: avatar
                        objectName: "personAvatar"
                        implicitWidth: Tessera.Units.iconSizes.medium
                        implicitHeight: Tessera.Units.iconSizes.medium
                        name: person.modelData.name
                        source: person._avatarUrl.startsWith("https://")
                            ? person._avatarUrl + (person._avatarUrl.includes("?") ? "&" : "?") + "s=" + avatar.width : ""
                        Layout.rightMargin: FormCardUnits.horizontalSpacing
                    }

                    ColumnLayout {
                        spacing: FormCardUnits.verticalSpacing
                        Layout.fillWidth: true

                        QQC2.Label {
                            text: person.modelData.name
                            elide: Text.ElideRight
                            Layout.fillWidth: true
                        }

                        QQC2.Label {
                            text: person.modelData.task ?? ""
                            color: Tessera.Theme.disabledTextColor
                            font: Tessera.Theme.smallFont
                            elide: Text.ElideRight
                            visible: text !== ""
                            Layout.fillWidth: true
                        }
                    }

                    AboutLinkButton {
                        objectName: "storeButton"
                        icon.name: "get-hot-new-stuff-symbolic"
                        text: I18n.i18n("Visit %1's Noven Store page", person.modelData.name)
                        toolTipText: text
                        visible: person._storeName !== ""
                        link: Endpoints.storePageUrl(person._storeName)
                    }

                    AboutLinkButton {
                        objectName: "emailButton"
                        icon.name: "mail-sent-symbolic"
                        text: I18n.i18n("Send an email to %1", person._emailAddress)
                        toolTipText: text
                        visible: person._emailAddress !== ""
                        link: "mailto:" + person._emailAddress
                    }

                    AboutLinkButton {
                        objectName: "webButton"
                        icon.name: "globe-symbolic"
                        text: I18n.i18nc("@action:button", "Visit %1's website", person.modelData.name)
                        toolTipText: person._webAddress
                        visible: person._webAddress !== ""
                        link: person._webAddress
                    }
                }
            }
        }

        Component {
            id: libraryRow

            AbstractFormDelegate {
                id: library

                required property var modelData
                readonly property string _webAddress: modelData.webAddress ?? ""

                objectName: "libraryRow"
                background: null
                Layout.fillWidth: true

                contentItem: RowLayout {
                    spacing: FormCardUnits.horizontalSpacing

                    ColumnLayout {
                        spacing: FormCardUnits.verticalSpacing
                        Layout.fillWidth: true

                        QQC2.Label {
                            text: library.modelData.name + " " + library.modelData.version
                            wrapMode: Text.WordWrap
                            Layout.fillWidth: true
                        }

                        QQC2.Label {
                            text: library.modelData.description
                            color: Tessera.Theme.disabledTextColor
                            font: Tessera.Theme.smallFont
                            wrapMode: Text.WordWrap
                            visible: text !== ""
                            Layout.fillWidth: true
                        }
                    }

                    AboutLinkButton {
                        objectName: "licenseButton"
                        icon.name: "license-symbolic"
                        text: I18n.i18nc("@action:button", "Show license for %1", library.modelData.name)
                        toolTipText: visible ? library.modelData.licenses.name : ""
                        visible: library.modelData.licenses.key !== 0
                        onClicked: licenseLoader.open(library.modelData.name, library.modelData.licenses.text)
                    }

                    AboutLinkButton {
                        objectName: "webButton"
                        icon.name: "globe-symbolic"
                        text: I18n.i18nc("@action:button", "Visit %1's website", library.modelData.name)
                        toolTipText: library._webAddress
                        visible: library._webAddress !== ""
                        link: library._webAddress
                    }
                }
            }
        }
    }

    // An icon-only button with a tool tip; opens its link, when it has one.
    component AboutLinkButton: QQC2.ToolButton {
        property string toolTipText
        property string link

        display: QQC2.AbstractButton.IconOnly
        QQC2.ToolTip.text: toolTipText
        QQC2.ToolTip.visible: hovered && toolTipText !== ""
        QQC2.ToolTip.delay: Tessera.Units.toolTipDelay
        onClicked: {
            if (link !== "") {
                Qt.openUrlExternally(link);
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

        sourceComponent: AboutLicenseDialog {
            title: licenseLoader.title
            text: licenseLoader.text
            parent: page.QQC2.Overlay.overlay
            onClosed: licenseLoader.active = false
        }
        onLoaded: item.open()
    }

    Loader {
        id: releaseHistoryLoader

        objectName: "releaseHistoryLoader"
        active: false
        visible: false
        Layout.maximumHeight: 0

        sourceComponent: AboutReleaseDialog {
            releases: page._releases
            parent: page.QQC2.Overlay.overlay
            onClosed: releaseHistoryLoader.active = AboutComponent.hasNewReleases
        }
        onLoaded: {
            item.open();
            AboutComponent.updateLastSeenVersion();
        }
    }
}
