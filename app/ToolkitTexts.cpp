#include "app/ToolkitTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <atomic>
#include <mutex>

namespace app {

namespace {

// Qt's German texts, read from their file when Qt first asks for one of
// them: a context menu, a message box. Until then the translation counts
// as empty, so that installing it announces no change of language.
class TranslationOnFirstUse : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        // Qt may ask from any thread.
        std::call_once(loading_, [this] {
            loaded_ = file_.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        });
        return loaded_ ? file_.translate(context, sourceText, disambiguation, n) : QString();
    }

    bool isEmpty() const override { return !loaded_ || file_.isEmpty(); }

private:
    mutable std::once_flag loading_;
    mutable std::atomic<bool> loaded_ = false;
    mutable QTranslator file_;
};

}  // namespace

void InstallToolkitTranslation()
{
    QCoreApplication::installTranslator(new TranslationOnFirstUse(QCoreApplication::instance()));
}

}  // namespace app
