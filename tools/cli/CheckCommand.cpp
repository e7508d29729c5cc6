// check: logs in and tells which database and server answer.

#include "Cli.h"

#include "data/Schema.h"

// Returns 2 for leftover arguments, 1 when the login yields no connection and 0 after printing.
// The arguments are checked first, so a mistyped option ends the command before any login. The
// final endl flushes all three lines together.
static const Command registration{"check", "   bağlantıyı ve kullanıcıyı sınar", [](CliContext& c) {
                                      if (!c.noArgumentsLeft()) return 2;
                                      db::Connection* db = c.login();
                                      if (!db) return 1;
                                      c.out << "Veri tabanı: " << db->connectionString() << "\n"
                                            << "Sunucu sürümü: " << db->serverVersion() << "\n"
                                            << "Tablo sayısı: " << db::schema::countTables(*db) << Qt::endl;
                                      return 0;
                                  }};
