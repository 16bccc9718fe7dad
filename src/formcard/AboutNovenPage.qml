import QtQuick
import QtQuick.Layouts
import org.noven.tessera as Tessera
import org.noven.basis as Basis
import org.noven.vantile.private
import org.noven.vantile.formcard
import "private/AboutEndpoints.js" as Endpoints

// The page about Noven: who makes the framework, how to report bugs, take part and help.
FormCardPage {
    id: page

    readonly property string _bugReportUrl: Endpoints.bugReportUrl(Basis.AboutData.bugAddress, Basis.AboutData.productName,
                                                                   Basis.AboutData.version)
    readonly property string _donationUrl: {
        const componentName = Basis.AboutData.componentName ?? "";
        return Endpoints.website + "/donate" + (componentName !== "" ? "?app=" + encodeURIComponent(componentName) : "");
    }

    title: I18n.i18n("About Noven")

    FormCard {
        autoSeparators: true
        Layout.topMargin: Tessera.Units.largeSpacing * 4

        AbstractFormDelegate {
            background: null

            contentItem: RowLayout {
                spacing: Tessera.Units.smallSpacing * 2

                Tessera.Icon {
                    source: "noven"
                    Layout.preferredHeight: Tessera.Units.iconSizes.huge
                    Layout.preferredWidth: height
                    Layout.maximumWidth: page.width / 3
                    Layout.rightMargin: Tessera.Units.largeSpacing
                }

                ColumnLayout {
                    spacing: Tessera.Units.smallSpacing
                    Layout.fillWidth: true

                    Tessera.Heading {
                        text: I18n.i18n("Noven")
                        wrapMode: Text.WordWrap
                        Layout.fillWidth: true
                    }

                    Tessera.Heading {
                        level: 3
                        type: Tessera.Heading.Type.Secondary
                        text: I18n.i18n("Free software for everyone, made together")
                        wrapMode: Text.WordWrap
                        Layout.fillWidth: true
                    }
                }
            }
        }

        FormTextDelegate {
            text: I18n.i18n("Noven is a world-wide community of software engineers, artists, writers, translators and creators who are committed to free software development. Noven produces the Meridian desktop environment, hundreds of applications, and the many software libraries that support them.\n\nNoven is a cooperative enterprise: no single entity controls its direction or products. Instead, we work together to achieve the common goal of building the world's finest free software. Everyone is welcome to join and contribute to Noven, including you.")
            textItem.wrapMode: Text.WordWrap
        }

        FormLinkDelegate {
            objectName: "homepageLink"
            text: I18n.i18n("Homepage")
            icon.name: "globe-symbolic"
            url: Endpoints.website + "/"
        }
    }

    FormHeader {
        objectName: "reportBugsHeader"
        title: I18n.i18n("Report bugs")
        visible: page._bugReportUrl !== ""
    }

    FormCard {
        objectName: "reportBugsCard"
        autoSeparators: true
        visible: page._bugReportUrl !== ""

        FormTextDelegate {
            text: I18n.i18n("Software can always be improved, and the Noven team is ready to do so. However, you - the user - must tell us when something does not work as expected or could be done better.\n\nNoven has a bug tracking system. Use the button below to file a bug, or use the program's About page to report a bug specific to this application.\n\nIf you have a suggestion for improvement then you are welcome to use the bug tracking system to register your wish. Make sure you use the severity called \"Wishlist\".")
            textItem.wrapMode: Text.WordWrap
        }

        FormLinkDelegate {
            objectName: "reportBugLink"
            text: I18n.i18n("Report a bug")
            icon.name: "tools-report-bug-symbolic"
            url: page._bugReportUrl
        }
    }

    FormHeader {
        title: I18n.i18n("Join us")
    }

    FormCard {
        autoSeparators: true

        FormTextDelegate {
            text: I18n.i18n("You do not have to be a software developer to be a member of the Noven team. You can join the language teams that translate program interfaces. You can provide graphics, themes, sounds, and improved documentation. You decide!")
            textItem.wrapMode: Text.WordWrap
        }

        FormLinkDelegate {
            objectName: "getInvolvedLink"
            text: I18n.i18n("Get Involved")
            icon.name: "system-user-list"
            url: Endpoints.communityWiki + "/Get_Involved"
        }

        FormLinkDelegate {
            objectName: "developerDocumentationLink"
            text: I18n.i18n("Developer Documentation")
            icon.name: "applications-development-symbolic"
            url: Endpoints.developerSite + "/"
        }
    }

    FormHeader {
        title: I18n.i18n("Support us")
    }

    FormCard {
        autoSeparators: true

        FormTextDelegate {
            text: I18n.i18n("Noven software is and will always be available free of charge, however creating it is not free.\n\nTo support its development the Noven community has formed the Noven Association, a non-profit organization that represents the community in legal and financial matters.\n\nThe association needs many contributions, including financial ones. They pay for the expenses of contributors, for legal support, and for conferences and meetings.\n\nWe would like to encourage you to support our efforts with a donation.\n\nThank you very much in advance for your support.")
            textItem.wrapMode: Text.WordWrap
        }

        FormLinkDelegate {
            objectName: "associationLink"
            text: I18n.i18n("Noven Association")
            icon.name: "noven-symbolic"
            url: Endpoints.association + "/"
        }

        FormLinkDelegate {
            objectName: "donateLink"
            text: I18n.i18n("Donate")
            icon.name: "donate-symbolic"
            url: page._donationUrl
        }
    }
}
