// Any text can be adapted to either engine, and as a literal it comes through untouched.
#include "data/tables.h"
#include "sql/dialect.h"
#include "target.h"

using namespace convenios;

void fuzz(const std::string& input) {
    const std::string literal = sql::literal(input);
    for (const sql::Engine engine : {sql::Engine::SQLite, sql::Engine::PostgreSQL}) {
        sql::adapt(input, engine, schema());
        const std::string statement = "SELECT * FROM EMP WHERE EMP.NOMBRE = " + literal + " ORDER BY APELLIDO";
        require(sql::adapt(statement, engine, schema()).find(literal + " ORDER BY") != std::string::npos);
    }
}
