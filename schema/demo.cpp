// Placeholder until the demo company lands.
#include "schema/demo.h"
void Demo::crearEmpresaDemo(ADODB::Connection &, const QString &, const QString &) {}
QString Demo::crearBaseDemo(const QString &, const QString &, const QString &) { return QStringLiteral("sin implementar"); }
