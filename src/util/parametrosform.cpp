/*
 * Carries the state of a form's entry controls to a file of fixed records and back. Both
 * directions walk the form's control list and sort each control into a class by its type name,
 * which picks the conversion to or from text. Saving writes the records one after another;
 * restoring reads the whole file first and then looks up each control by key, so the order of the
 * records need not match the order of the controls. The form's own position comes after the
 * controls in both directions.
 */
#include "util/parametrosform.h"

#include "platform/ui/tozijix2_ui.h"
#include "platform/valor.h"
#include "util/formato.h"
#include "util/soporte.h"

#include <QFile>
#include <QWidget>

namespace ModGlobal {

namespace {

// Picks the conversion in both valorDe and aplicar: a new class needs a case in each, or it is
// saved and not restored.
enum class ClaseParametro { Ninguna, Texto, Check, Opcion, Combo };

ClaseParametro claseParametroDe(const QWidget *control)
{
    const QString tipo = Controles::TipoDeControl(control).toUpper();
    if (tipo == u"TEXTBOX")
        return ClaseParametro::Texto;
    if (tipo == u"CHECKBOX")
        return ClaseParametro::Check;
    if (tipo == u"OPTIONBUTTON")
        return ClaseParametro::Opcion;
    if (tipo == u"COMBOBOX")
        return ClaseParametro::Combo;
    // A control of any other type is left out of saving and restoring alike.
    return ClaseParametro::Ninguna;
}

QString valorDe(const QWidget *control, ClaseParametro clase)
{
    switch (clase) {
    case ClaseParametro::Texto:
        return Controles::TextoDe(control);
    case ClaseParametro::Check:
        return QString::number(Controles::ValorCheck(control));
    case ClaseParametro::Opcion:
        return Valor(Controles::ValorOpcion(control)).texto();
    case ClaseParametro::Combo:
        return QString::number(Controles::ListIndex(control));
    case ClaseParametro::Ninguna:
        break;
    }
    return {};
}

void aplicar(QWidget *control, ClaseParametro clase, const QString &valor)
{
    switch (clase) {
    case ClaseParametro::Texto:
        // The value comes back from BuscaEnPrm padded to 254 characters, so the padding has to go;
        // blanks the operator typed at either end go with it.
        Controles::FijaTexto(control, valor.trimmed());
        break;
    case ClaseParametro::Check:
        Controles::FijaValorCheck(control, int(Valor::Val(valor)));
        break;
    case ClaseParametro::Opcion:
        Controles::FijaValorOpcion(control, TextoABooleano(valor.trimmed(), true));
        break;
    case ClaseParametro::Combo:
        Controles::FijaListIndex(control, int(Valor::Val(valor)));
        break;
    case ClaseParametro::Ninguna:
        break;
    }
}

// The key a save writes: the name cut to the key width; for a member of a control array the cut
// name without its trailing blanks followed by the index, cut again.
QString claveGuardada(const QWidget *control)
{
    QString clave = Controles::NombreDe(control).left(LargoClavePrm);
    if (ToziJix2::EsArregloDeControles(control))
        clave = (clave + QString::number(ToziJix2::IndiceDeControl(control))).left(LargoClavePrm);
    return clave;
}

// The key a restore looks for: name and index, not cut.
QString claveBuscada(const QWidget *control)
{
    QString clave = Controles::NombreDe(control);
    if (ToziJix2::EsArregloDeControles(control))
        clave += QString::number(ToziJix2::IndiceDeControl(control));
    return clave;
}

} // namespace

QString ArchivoParametrosForm(const QWidget *formulario, const QString &sufijo)
{
    return ToziJix2::CarpetaConBarra(ToziJix2::CarpetaTrabajo()) + Controles::NombreDe(formulario) + sufijo +
           QStringLiteral(".PRM");
}

void GuardaParametrosForm(QWidget *formulario, const QString &sufijo)
{
    if (!formulario)
        return;
    QFile archivo(ArchivoParametrosForm(formulario, sufijo));
    // Truncating drops the old records at once: a save that stops halfway leaves the new ones
    // written so far and none of the old.
    if (!archivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    for (QWidget *control : Controles::ControlesDe(formulario)) {
        const ClaseParametro clase = claseParametroDe(control);
        if (clase == ClaseParametro::Ninguna)
            continue;
        if (archivo.write(RegistroPrm(claveGuardada(control), valorDe(control, clase))) != LargoRegistroPrm)
            return;
    }
    if (!sufijo.isEmpty())
        return;
    const Controles::Posicion p = Controles::PosicionDe(formulario);
    const std::pair<const char16_t *, double> propias[] = {
        {u"Top", p.Top}, {u"Left", p.Left}, {u"Width", p.Width}, {u"Height", p.Height}};
    for (const auto &[clave, valor] : propias)
        if (archivo.write(RegistroPrm(QString::fromUtf16(clave), QString::number(valor))) != LargoRegistroPrm)
            return;
}

void LeeParametrosForm(QWidget *formulario, const QString &sufijo, const QString &filtro)
{
    if (!formulario)
        return;
    QFile archivo(ArchivoParametrosForm(formulario, sufijo));
    // A missing file is created empty.
    if (!archivo.open(QIODevice::ReadWrite))
        return;
    // The lookups below search this copy, so the file can be closed before any control changes.
    // When it is empty no key is found and the controls keep their state.
    const QByteArray contenido = archivo.readAll();
    archivo.close();

    for (QWidget *control : Controles::ControlesDe(formulario)) {
        const ClaseParametro clase = claseParametroDe(control);
        if (clase == ClaseParametro::Ninguna)
            continue;
        const QString clave = claveBuscada(control);
        const std::optional<QString> valor = BuscaEnPrm(contenido, clave);
        // The filter is compared with the whole key, index included: member 2 of an array named
        // "Txt" answers to "Txt2", not to "Txt".
        if (valor && (filtro.isEmpty() || filtro.compare(clave, Qt::CaseInsensitive) == 0))
            aplicar(control, clase, *valor);
    }
    if (!sufijo.isEmpty())
        return;
    // Starts from where the form stands now, so a record that is absent leaves its value as it is.
    Controles::Posicion p = Controles::PosicionDe(formulario);
    auto numero = [&](const char16_t *clave, double &destino) {
        if (const auto v = BuscaEnPrm(contenido, QString::fromUtf16(clave)))
            destino = Valor::Val(*v);
    };
    numero(u"Top", p.Top);
    numero(u"Left", p.Left);
    // With border 3 the current size stays in p, though it still passes through the screen limits
    // below.
    if (Controles::BordeDe(formulario) != 3) {
        numero(u"Width", p.Width);
        numero(u"Height", p.Height);
    }
    // On a screen 28800 twips wide, a stored Left of 30000 becomes 0, so a form saved on a wider
    // screen shows up again.
    Controles::FijaPosicion(formulario, AjustaAPantallaPrm(p, Controles::PantallaDe(formulario)));
}

} // namespace ModGlobal
