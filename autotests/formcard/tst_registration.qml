import QtQuick
import QtTest
import org.noven.tessera as Tessera
import org.noven.vantile.formcard 1.0

// The plug-in serves the style-dependent documents by the running style.
TestCase {
    id: testCase
    name: "Registration"

    readonly property bool material: vantileLook === "Material"

    Component {
        id: backgroundComponent
        FormDelegateBackground {
            control: null
        }
    }

    Component {
        id: delegateComponent
        AbstractFormDelegate {}
    }

    Component {
        id: cardComponent
        FormCard {}
    }

    Component {
        id: headerComponent
        FormHeader {}
    }

    Component {
        id: gridContainerComponent
        FormGridContainer {}
    }

    function init() {
        failOnWarning(/.?/);
    }

    function isMaterialBackground(background) {
        return background.stateOpacity !== undefined && background._colorOpacity === undefined;
    }

    function isDefaultBackground(background) {
        return background._colorOpacity !== undefined && background.stateOpacity === undefined;
    }

    function test_backgroundByStyle() {
        const background = createTemporaryObject(backgroundComponent, testCase);
        verify(background);
        verify(material ? isMaterialBackground(background) : isDefaultBackground(background));
    }

    // Documents of the module reach the styled type through the registration too.
    function test_delegateBackgroundByStyle() {
        const delegate = createTemporaryObject(delegateComponent, testCase);
        verify(delegate.background);
        verify(material ? isMaterialBackground(delegate.background) : isDefaultBackground(delegate.background));
    }

    function test_cardAndHeaderByStyle() {
        const card = createTemporaryObject(cardComponent, testCase);
        compare(card._roundedScale !== undefined, material);
        compare(card._borderWidth, material ? 0 : 1);
        const header = createTemporaryObject(headerComponent, testCase);
        compare(header._horizontalInset, material ? Tessera.Units.largeSpacing : 0);
    }

    function test_units() {
        compare(FormCardUnits.horizontalPadding, Tessera.Units.largeSpacing + Tessera.Units.smallSpacing);
        compare(FormCardUnits.verticalPadding, FormCardUnits.horizontalPadding);
        compare(FormCardUnits.verticalSpacing, Tessera.Units.smallSpacing);
        compare(FormCardUnits.horizontalSpacing, Tessera.Units.largeSpacing);
    }

    function test_qualityEnumeration() {
        compare(PasswordHealth.Bad, 0);
        compare(PasswordHealth.Poor, 1);
        compare(PasswordHealth.Weak, 2);
        compare(PasswordHealth.Good, 3);
        compare(PasswordHealth.Excellent, 4);
    }

    // Every type of the module's table that is built, private ones included.
    function test_typesAtVersion10_data() {
        const bodies = {
            AboutReleaseDialog: "releases: []",
            FormDelegateBackground: "control: null",
            FormPasswordFieldDelegate: "label: \"\"",
            FormSliderDelegate: "label: \"\"",
            FormSpinBoxDelegate: "label: \"\"",
            FormTextAreaDelegate: "label: \"\"",
            FormTextFieldDelegate: "label: \"\"",
            FormInfoGrid: "maximumWidth: 0; leftPadding: 0; rightPadding: 0; topPadding: 0; bottomPadding: 0; "
                + "cardWidthRestricted: false; infoCards: []; backgroundDelegate: null; borderWidth: 0; cornerRadius: 0",
        };
        return [
            "AboutNovenPage", "AboutPage",
            "AbstractFormDelegate", "FormArrow", "FormButtonDelegate", "FormCard", "FormCardDialog", "FormCardPage",
            "FormCheckDelegate", "FormComboBoxDelegate", "FormDelegateBackground", "FormDelegateSeparator",
            "FormGridContainer", "FormHeader", "FormLinkDelegate", "FormPasswordFieldDelegate",
            "FormPlaceholderMessageDelegate", "FormRadioDelegate", "FormRadioSelectorDelegate", "FormSectionText",
            "FormSliderDelegate", "FormSpinBoxDelegate", "FormSwitchDelegate", "FormTextAreaDelegate", "FormTextDelegate",
            "FormTextFieldDelegate", "FormDelegateCollapsible",
            "AboutDialog", "AboutLicenseDialog", "AboutReleaseDialog",
            "ContentItemLoader", "FormCardBackground", "FormChoiceDelegateLayout", "FormDelegateLayout", "FormInfoGrid",
            "FormInlineMessage",
            "PasswordHealth"
        ].map(type => ({ tag: type, type: type, body: bodies[type] || "" }));
    }

    function test_typesAtVersion10(data) {
        const object = createTemporaryQmlObject("import org.noven.vantile.formcard 1.0
" + data.type + " { " + data.body + " }
", testCase);
        verify(object, data.type);
    }

    function test_templatesAtVersion10_data() {
        return [
            { tag: "FormCard", body: "" },
            { tag: "FormCardDialog", body: "" },
            { tag: "FormDelegateBackground", body: "control: null" },
            { tag: "FormGridContainer", body: "" },
            { tag: "FormHeader", body: "" },
        ];
    }

    function test_templatesAtVersion10(data) {
        const object = createTemporaryQmlObject("import org.noven.vantile.formcard.templates 1.0
" + data.tag + " { " + data.body + " }
", testCase);
        verify(object, data.tag);
    }

    function test_gridContainerByStyle() {
        const container = createTemporaryObject(gridContainerComponent, testCase);
        compare(container._roundedScale !== undefined, material);
        compare(container._borderWidth, material ? 0 : 1);
        compare(container._horizontalInset, material ? Tessera.Units.largeSpacing : 0);
    }

    function test_singletonsAtVersion10() {
        const object = createTemporaryQmlObject(
            "import QtQml\nimport org.noven.vantile.formcard 1.0\n"
            + "QtObject { readonly property var singletons: [FormCardUnits, FormFieldHelper, FileHelper, AboutComponent] }\n",
            testCase);
        for (const singleton of object.singletons) {
            verify(singleton);
        }
    }
}
