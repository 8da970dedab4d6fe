/*
 * Turns the texts of a form into values ready to bind, and builds the insert and update statements
 * that take them. The converters differ in how they treat bad input: some bind NULL for blank text
 * and throw a type error for unreadable text, others fall back to NULL or zero. Choosing one
 * therefore decides whether a mistyped field stops the saving.
 */
#include "ValoresBanco.h"

#include "platform/Banco.h"
#include "platform/Erro.h"
#include "platform/Mensagens.h"
#include "shell/Auxiliares.h"
#include "shell/Conversoes.h"
#include "store/PesquisasNumeros.h"

#include <cmath>

void ErroTiposIncompativeis()
{
    throw ErroTipos();
}

bool EhNumero(const QString& texto)
{
    return PesquisasNumeros::EhNumerico(texto);
}

bool EhData(const QString& texto)
{
    return LeData(texto).has_value();
}

// Halves go to the even neighbour: "2,5" gives 2 and "3,5" gives 4.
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

// Blank and unreadable texts both become zero, without an error.
QVariant ParametroValorOuZero(const QString& texto)
{
    return QVariant::fromValue(LeValor(texto).value_or(Moeda()));
}

QVariant ParametroData(const QString& texto)
{
    if (texto.trimmed().isEmpty()) return QVariant();
    const auto data = LeData(texto);
    // This call always throws, so the value is read below only when there is one.
    if (!data) ErroTiposIncompativeis();
    return TextoDataBanco(*data);
}

QVariant ParametroDataOuNulo(const QString& texto)
{
    const auto data = LeData(texto);
    return data ? QVariant(TextoDataBanco(*data)) : QVariant();
}

// Takes plain digits with an optional sign: "1.000" throws, and so does a blank text, which
// ParametroInteiroOuNulo accepts.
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
    // Binds a plain double instead of a Moeda: "2,5" is raw 25000, divided by 10000 gives 2.5.
    return double(valor->bruto()) / double(Moeda::Escala);
}

QVariant ParametroTexto(const QString& texto)
{
    return texto.isNull() ? QVariant(QStringLiteral("")) : QVariant(texto);
}

// Values are to be bound in the order of colunas, one "?" for each.
QString SqlInsercao(const QString& tabela, const QStringList& colunas)
{
    QStringList nomes;
    for (const QString& c : colunas)
        nomes << Identificador(c);
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(Identificador(tabela), nomes.join(QStringLiteral(", ")),
             QStringList(colunas.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
}

// The key's value is bound last, after those of the columns.
QString SqlAtualizacao(const QString& tabela, const QStringList& colunas, const QString& chave)
{
    QStringList pares;
    for (const QString& c : colunas)
        pares << Identificador(c) + QStringLiteral(" = ?");
    return QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
        .arg(Identificador(tabela), pares.join(QStringLiteral(", ")), Identificador(chave));
}

int ProximoCodigoGravacao(const Banco& banco, const QString& tabela, const QString& coluna)
{
    int id = 0;
    std::optional<Erro> leitura;
    try {
        id = ProximoCodigo(banco, tabela, coluna);
    } catch (const Erro& e) {
        leitura = e;
    } catch (const std::exception& e) {
        leitura = Erro(TituloPrograma, 0, QString::fromLocal8Bit(e.what()));
    }
    // A failed read leaves id at 0, so it ends here too, with its cause carried along in leitura.
    if (id <= 0)
        throw ErroProximoCodigo(
            Erro(TituloPrograma, 0,
                 QStringLiteral("Não foi possível obter o próximo código de ") + tabela),
            TextoErroProximoCodigo(tabela), std::move(leitura));
    return id;
}

// Rethrows the exception being handled to learn its type, so it must be called from inside a catch
// block; elsewhere the bare throw ends the program.
QString DescricaoErroAtual()
{
    try {
        throw;
    } catch (const Erro& e) {
        return e.descricao();
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QStringLiteral("Erro desconhecido.");
    }
}

QVariant ParametroData(const QDate& data)
{
    return data.isValid() ? QVariant(TextoDataBanco(data)) : QVariant();
}

QVariant ParametroValor(const std::optional<Moeda>& valor)
{
    return valor ? QVariant::fromValue(*valor) : QVariant();
}
