import QtQuick
import QtTest
import org.noven.tessera as Tessera
import org.noven.vantile.formcard 1.0

// The plug-in serves the style-dependent documents by the running style.
TestCase {
    id: testCase
    name: "Registration"

    readonly property bool material: vantileStyle === "Material"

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

    function test_typesAtVersion10_data() {
        return [
            "AbstractFormDelegate", "FormArrow", "FormCard", "FormCardDialog", "FormCardPage",
            "FormDelegateSeparator", "FormHeader", "FormPlaceholderMessageDelegate", "FormSectionText",
            "FormTextDelegate", "FormButtonDelegate", "FormCheckDelegate", "FormSwitchDelegate", "FormRadioDelegate",
            "FormRadioSelectorDelegate", "FormLinkDelegate", "FormDelegateCollapsible", "ContentItemLoader", "FormCardBackground", "FormChoiceDelegateLayout",
            "FormDelegateLayout", "FormInlineMessage",
            "PasswordHealth"
        ].map(type => ({ tag: type, type: type }));
    }

    function test_typesAtVersion10(data) {
        const object = createTemporaryQmlObject("import org.noven.vantile.formcard 1.0\n" + data.type + " {}\n", testCase);
        verify(object, data.type);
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
