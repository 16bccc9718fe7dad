// Stands in for the Material style API of Qt 6.5 that Qt 6.4 lacks: the attached
// Material.roundedScale with its scale values, Material.dialogTitleFontPixelSize and the
// attached Material.variant.
// The Material documents declare a _roundedScale property of their own and bind it here.
// The components module serves this file in its own resources, for its Material documents.
// The form card module serves this file in its own resources, for its Material documents.
.pragma library

const NotRounded = 0;
const ExtraSmallScale = 4;
const SmallScale = 8;
const MediumScale = 12;
const LargeScale = 16;
const ExtraLargeScale = 28;
const FullScale = 255;

// Material.variant === Material.Dense: Qt 6.4 applies the variant only to the sizes it gives,
// and its touch target is 44 in the dense variant, 48 in the normal one.
function isDense(material) {
    return material.touchTarget < 48;
}

// Material.dialogTitleFontPixelSize: smaller in the dense variant.
function dialogTitleFontPixelSize(dense) {
    return dense ? 16 : 24;
}
