#pragma once
// Fixture of the stored-document loader's tests: the document fixture with the settings reader
// installed, two decimals, the types used, rows written with their values quoted by kind, and the
// load into the fixture's grids.

#include "document/cargador/clscmncptes_carga.h"
#include "document/documento_prueba.h"
#include "document/grilla/columnas_grilla.h"
#include "document/servicios/clscmncptes.h"
#include "startup/configuracion.h"
#include "util/globales.h"
#include "util/soporte.h"

#include <utility>
#include <vector>

namespace prueba {

using Campos = std::vector<std::pair<const char *, Valor>>;

class ConCargador : public ConDocumento {
protected:
    void SetUp() override
    {
        ConDocumento::SetUp();
        ModGlobal::InstalaLectorAjustes();
        ModGlobal::gCantidadDecimales = QStringLiteral("2");
        disponer(QStringLiteral("FC"));
        tipo("NP", "VADOZA");
        tipo("FC", "VADOZA");
        tipo("RM", "VADOZA");
        tipo("OT", "VADOZA");
        tipo("FCC", "COMPRAS");
    }

    DialogosGuionados &dialogos() { return dialogosInesperados.guion(); }

    // A row of a table, each value quoted by its kind (texts between apostrophes, numbers bare).
    void insertar(const QString &tabla, const Campos &campos)
    {
        QStringList columnas, valores;
        for (const auto &[columna, valor] : campos) {
            columnas << QString::fromLatin1(columna);
            valores << (valor.esTexto() || valor.esNull() ? DB_Dll::SQLValue(valor)
                                                          : DB_Dll::SQLValue(valor, QStringLiteral("@")));
        }
        ejecutar(*db, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                          .arg(tabla, columnas.join(u", "), valores.join(u", ")));
    }
    void cabecera(const QString &tc, const QString &id, Campos mas = {},
                  const QString &prefijo = QStringLiteral("V_"))
    {
        mas.insert(mas.begin(), {{"TC", tc}, {"IDCOMPROBANTE", id}});
        insertar(prefijo + QStringLiteral("MV_CPTE"), mas);
    }
    static QString articulo(const char *codigo)
    {
        return ToziJix2::CodigoFormateado(QString::fromLatin1(codigo), ToziJix2::AnchoCodigoArticulo);
    }
    // The limit of printable lines of a type and letter.
    void limite(const QString &tc, const QString &letra, int lineas)
    {
        insertar(QStringLiteral("TA_CONFIG_IMP_CPTE"),
                 {{"TC", tc}, {"LETRA", letra}, {"CantLineas", lineas}});
    }

    // Loads with the grids of the fixture.
    void cargar(ClsCmnCptes::ArgumentosCarga &a, ClsCmnCptes *objeto = nullptr)
    {
        a.MSFlexGrid1 = &g1;
        a.MSFlexGrid2 = &g2;
        a.MSFlexGrid3 = &g3;
        (objeto ? *objeto : cmn).AsignarDatosComprobante(a);
    }
    static ClsCmnCptes::ArgumentosCarga argumentos(const QString &tc, const QString &id)
    {
        ClsCmnCptes::ArgumentosCarga a;
        a.TC = tc;
        a.SucNroLetra = id;
        return a;
    }
    static QStringList filaGrilla(const GrillaFlex &g, int fila)
    {
        QStringList r;
        for (int c = 0; c < g.Cols(); ++c)
            r << g.TextMatrix(fila, c);
        return r;
    }

    ClsCmnCptes cmn;
};

} // namespace prueba
