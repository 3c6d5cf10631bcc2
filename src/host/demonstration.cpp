#include "demonstration.h"

#include <set>

#include "data/database.h"
#include "runtime/files.h"
#include "sql/dialect.h"
#include "sql/session.h"

namespace convenios {
namespace fs = std::filesystem;

/// The scripts of the demo folder run in the order of their names; in them, '$DATA' is the user's data folder.
/// Its other files are copied there.
std::string demonstrationDatabase() {
    const fs::path folder = userDataFolder(), database = folder / "demostracion.db";
    if (fs::exists(database)) return database;

    fs::create_directories(folder);
    Replacement made(database);
    openDatabase(made.path());
    Transaction transaction;
    for (const fs::path& file : std::set<fs::path>(fs::directory_iterator(resourceFolder() / "demo"), {})) {
        if (file.extension() == ".sql")
            sql::session()
                .connection()
                .runScript(replaceAll(readFile(file), "'$DATA'", sql::literal(folder.string())))
                .orThrow();
        else
            fs::copy_file(file, folder / file.filename(), fs::copy_options::skip_existing);
    }
    transaction.commit();
    sql::closeSession();
    made.commit();
    return database;
}

}  // namespace convenios
