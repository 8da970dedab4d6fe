#include "ValoresBanco.h"

#include "platform/Banco.h"
#include "platform/Erro.h"
#include "platform/Mensagens.h"
#include "shell/Conversoes.h"
#include "store/PesquisasNumeros.h"

#include <cmath>

void ErroTiposIncompativeis()
{
    throw Erro(TituloPrograma, 13, QStringLiteral("Tipos incompatíveis"));
}

bool EhNumero(const QString& texto)
{
    return PesquisasNumeros::EhNumerico(texto);
}

bool EhData(const QString& texto)
{
    return LeData(texto).has_value();
}

double NumeroArredondado(const QString& texto)
{
    const auto numero = PesquisasNumeros::LeNumero(texto);
    if (!numero) ErroTiposIncompativeis();
    return std::nearbyint(*numero); // the default rounding: to the nearest, halves to even
}

QVariant ParametroValor(const QString& texto)
{
    if (texto.trimmed().isEmpty()) return QVariant();
    const auto valor = LeValor(texto);
    if (!valor) ErroTiposIncompativeis();
    return QVariant::fromValue(*valor);
}

QVariant ParametroValorOuZero(const QString& texto)
{
    return QVariant::fromValue(LeValor(texto).value_or(Moeda()));
}

QVariant ParametroData(const QString& texto)
{
    if (texto.trimmed().isEmpty()) return QVariant();
    const auto data = LeData(texto);
    if (!data) ErroTiposIncompativeis();
    return TextoDataBanco(*data);
}

QVariant ParametroDataOuNulo(const QString& texto)
{
    const auto data = LeData(texto);
    return data ? QVariant(TextoDataBanco(*data)) : QVariant();
}

QVariant ParametroInteiro(const QString& texto)
{
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    if (!ok) ErroTiposIncompativeis();
    return n;
}

QVariant ParametroInteiroOuNulo(const QString& texto)
{
    if (texto.trimmed().isEmpty()) return QVariant();
    return ParametroInteiro(texto);
}

QVariant ParametroNumero(const QString& texto)
{
    if (texto.trimmed().isEmpty()) return QVariant();
    const auto valor = LeValor(texto);
    if (!valor) ErroTiposIncompativeis();
    return double(valor->bruto()) / double(Moeda::Escala);
}

QVariant ParametroTexto(const QString& texto)
{
    return texto.isNull() ? QVariant(QStringLiteral("")) : QVariant(texto);
}
