// The decimal separator both amount rules share, and where it comes from.
#include <langinfo.h>
#include <locale.h>

#include "AmountText.h"

namespace calc {

namespace {

// Until ReadDecimalSeparator() runs, the separator of the C locale.
char gSeparator = '.';

}  // namespace

char DecimalSeparator()
{
    return gSeparator;
}

void SetDecimalSeparator(char separator)
{
    gSeparator = separator;
}

void ReadDecimalSeparator()
{
    // newlocale(..., "", ...) resolves LC_ALL, LC_NUMERIC and LANG exactly as
    // setlocale(LC_NUMERIC, "") would, but into a locale object of our own:
    // the process's global locale, which printf and Qt read, stays as it is.
    char separator = '.';
    if (locale_t numeric = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr))) {
        const char *radix = nl_langinfo_l(RADIXCHAR, numeric);
        // A radix of more than one byte (U+066B in ps_AF.UTF-8, say) cannot
        // be one character of the amount texts.
        if (radix != nullptr && radix[0] != '\0' && radix[1] == '\0') {
            separator = radix[0];
        }
        freelocale(numeric);
    }
    gSeparator = separator;
}

}  // namespace calc
