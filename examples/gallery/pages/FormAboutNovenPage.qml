import org.noven.vantile.formcard as FormCard

// The page about the maker, built from the gallery's own about data.
FormCard.AboutNovenPage {}
