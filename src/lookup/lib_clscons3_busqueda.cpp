// The lookup class: its creation and the lookup itself (ConsultaSearch). The query assembly is in
// lib_clscons3_sentencia.cpp.
#include "lookup/lib_clscons3.h"
#include "platform/estado_global.h"

#include "db/db_dll.h"
#include "platform/trampa.h"
#include "util/ajustes.h"

namespace {

// A setting as ModGlobal::Cfg gives it: one blank when it is missing.
QString ajuste(const QString &clave)
{
    return Ajustes::leer(clave, QStringLiteral("DATOS"), QStringLiteral(" "));
}

// The stock level of a setting: its text, or the number 0 when the text is empty.
Valor nivelStock(const QString &clave)
{
    const QString texto = ajuste(clave);
    return texto.isEmpty() ? Valor(0) : Valor(texto);
}

} // namespace

Lib_ClsCons3::Lib_ClsCons3()
{
    // Creation and lookup run step by step with errors ignored: a failing step is skipped.
    auto t = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("Class_Initialize"));
    t.paso([&] {
        CmpsDevueltos = nuevaColeccion();
        Valores = nuevaColeccion();
    });
    t.paso([&] { MuestraStock = ajuste(QStringLiteral("MostrarStockenConsultas")); });
    t.paso([&] {
        StkNivel1 = nivelStock(QStringLiteral("Stk_Nivel1"));
        StkNivel2 = nivelStock(QStringLiteral("Stk_Nivel2"));
        StkNivel3 = nivelStock(QStringLiteral("Stk_Nivel3"));
        StkNivel4 = nivelStock(QStringLiteral("Stk_Nivel4"));
    });
    t.paso([&] {
        mUsaConsultaLike =
            ajuste(QStringLiteral("UsaConsultaLike")).compare(QStringLiteral("SI"), Qt::CaseInsensitive) == 0;
    });
}

void Lib_ClsCons3::ConsultaSearch(const QString &sql, RefColeccion &CmpsDevueltosArg, const QString &Clave,
                                  QString &CampoBusqueda, QString &Where, const QString &SentenciaOpcional,
                                  bool TreeView, const QString &ValoresDefault)
{
    // The caller may pass the member itself: then the member stays a collection (emptied), as a
    // caller's reference to it does; only a variable of the caller's own becomes nothing.
    const bool esElMiembro = &CmpsDevueltosArg == &CmpsDevueltos;
    auto t = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("ConsultaSearch"));

    QString sentencia = sql;
    bool armada = false;
    t.paso([&] { armada = ArmaSentenciaConsulta(sentencia, Where, CampoBusqueda, SentenciaOpcional); });
    if (!armada) {
        // Nothing was chosen in this lookup: a previous lookup's answer is never handed back.
        ValorDevuelto = QString();
        Valores.reset();
        Checks = false;
        CampoDevuelto.clear();
        Parametros.clear();
        if (CmpsDevueltosArg)
            CmpsDevueltosArg->clear();
        if (!esElMiembro)
            CmpsDevueltosArg.reset();
        return;
    }

    std::unique_ptr<FormularioConsultaLista> lista;
    const auto L = [&]() -> FormularioConsultaLista & { return VentanasConsulta::creada(lista); };
    if (TreeView) {
        std::unique_ptr<FormularioConsultaArbol> arbol;
        const auto A = [&]() -> FormularioConsultaArbol & { return VentanasConsulta::creada(arbol); };
        t.paso([&] {
            arbol = VentanasConsulta::crearArbol();
            A().sql = sentencia;
            A().CampoDevuelto = CampoDevuelto;
            A().CheckBoxes = Checks;
            A().ValoresDefault = ValoresDefault;
        });
        t.paso([&] { Valores.reset(); });
        t.paso([&] { A().MostrarModal(); });
        t.paso([&] {
            ValorDevuelto = A().ValorDevuelto;
            Valores = A().Valores;
            Checks = false;
        });
        t.paso([&] {
            if (arbol)
                arbol->Descargar();
            arbol.reset();
        });
    } else {
        t.paso([&] {
            lista = VentanasConsulta::crearLista();
            L().StkNivel1 = StkNivel1;
            L().StkNivel2 = StkNivel2;
            L().StkNivel3 = StkNivel3;
            L().StkNivel4 = StkNivel4;
            L().MuestraStock = MuestraStock;
            L().CfgUsaConsultaLIKE = mUsaConsultaLike;
        });
        t.paso([&] {
            L().OrdenarPorLwv = !sentencia.contains(QStringLiteral("ORDER BY"), Qt::CaseInsensitive);
        });
        t.paso([&] {
            L().FiltroInicial = Clave;
            L().CampoBusqueda = CampoBusqueda;
        });
        t.paso([&] {
            if (gConnString.isEmpty())
                gConnString = gDB_Dll().gConnString;
        });
        t.paso([&] {
            L().sql = sentencia;
            L().Parametros = Parametros;
            L().gConnString = gConnString;
            L().CampoDevuelto = CampoDevuelto;
            L().CheckBoxes = Checks;
            L().UsaCantidades = UsaCantidades;
            L().ValoresDefault = ValoresDefault;
        });
        t.paso([&] {
            Valores.reset();
            Cantidades.reset();
            L().CmpsDevueltos = CmpsDevueltosArg;
            L().Valores = Valores;
            L().Cantidades = Cantidades;
        });
        t.paso([&] {
            if (Checks)
                L().DesmarcarTodos();
        });
        t.paso([&] { L().MostrarModal(); });
        t.paso([&] {
            Checks = false;
            Valores = L().Valores;
            Cantidades = L().Cantidades;
            ValorDevuelto = L().ValorDevuelto;
            L().CampoDevuelto.clear();
        });
    }

    // Clean-up, after either form.
    t.paso([&] {
        CampoDevuelto.clear();
        Parametros.clear();
    });
    t.paso([&] {
        if (CmpsDevueltosArg)
            CmpsDevueltosArg->clear();
        if (!esElMiembro)
            CmpsDevueltosArg.reset();
    });
    t.paso([&] {
        if (lista) {
            lista->Valores.reset();
            lista->Cantidades.reset();
            lista->Descargar();
        }
        lista.reset();
    });
}

namespace {
KD_GLOBAL(std::unique_ptr<Lib_ClsCons3>, g_consulta);
} // namespace

Lib_ClsCons3 &gLib_ClsCons3()
{
    if (!g_consulta)
        g_consulta = std::make_unique<Lib_ClsCons3>();
    return *g_consulta;
}
