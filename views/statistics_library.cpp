// SPDX-License-Identifier: MIT
// Finds and opens the library that holds the statistics window.

#include "statistics_library.h"

#include "statistics_view.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

namespace dd {

// Gathers the folders to search, starting with the program's own, and loads the plugin from the
// first that has the file. The first file found settles the matter: if it fails to load, error
// tells why and later folders are not tried.
QStringList statisticsLibraryFolders() {
    const QString programFolder = QCoreApplication::applicationDirPath();
    QStringList folders{programFolder,
                        QDir::cleanPath(programFolder + QLatin1Char('/') +
                                        QStringLiteral(DUSTDEAL_LIBDIR_FROM_BINDIR)),
                        QStringLiteral(DUSTDEAL_LIBDIR)};
    folders.append(QCoreApplication::libraryPaths());
    // The first of equal folders is the one kept, so the search order holds.
    folders.removeDuplicates();
    return folders;
}

StatisticsViewFactory* openStatisticsLibrary(const QStringList& folders, QString& error) {
    const QString name = QStringLiteral(DUSTDEAL_STATISTICS_LIBRARY);
    for (const QString& folder : folders) {
        const QString file = folder + QLatin1Char('/') + name;
        if (!QFileInfo(file).isFile()) {
            continue;
        }
        // Destroying the loader does not unload the library, so the factory outlives this
        // function.
        QPluginLoader loader(file);
        auto* factory = qobject_cast<StatisticsViewFactory*>(loader.instance());
        if (factory == nullptr) {
            // A file that loads but whose root object is not the factory leaves no loader error to
            // report, so that case has its own text.
            error = loader.isLoaded()
                        ? QCoreApplication::translate("StatisticsLibrary",
                                                      "%1 is not Dust Deal's statistics library.")
                              .arg(file)
                        : loader.errorString();
        }
        return factory;
    }
    error = QCoreApplication::translate("StatisticsLibrary", "%1 was not found in %2.")
                .arg(name, folders.join(QCoreApplication::translate("StatisticsLibrary", " or ")));
    return nullptr;
}

}  // namespace dd
