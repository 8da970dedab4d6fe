/*
 * Reads the period rows of tabControleMovimento for the grid and moves a period between its
 * states. Movimentos fetches the rows and PreencheMatriz turns them into display text, while
 * ProximoPeriodo proposes the key that AbrePeriodo then inserts. Opening and reopening both demand
 * that every other period be closed first, so these routines do not leave two periods in use. Each
 * change runs in one transaction that is confirmed last, so a throw on the way leaves the table as
 * it was.
 */
#include "Periodos.h"

#include "ResponsaveisPeriodo.h"
#include "platform/Banco.h"
#include "platform/Bimestre.h"
#include "shell/Conversoes.h"
#include "shell/Programa.h"

namespace Periodos {

QVector<Movimento> Movimentos(const Banco& banco)
{
    // The key is the year followed by the bimester in two digits, so descending text order is also
    // newest first.
    QVector<Movimento> r;
    for (Consulta c = banco.consulta(QStringLiteral(
             "SELECT BimReferencia, DataAbertura, DataFechamento, DataReabertura, Situacao, "
             "MotivoReabertura FROM tabControleMovimento ORDER BY BimReferencia DESC"));
         !c.eof(); c.proximo()) {
        Movimento m;
        m.bimReferencia = c.texto(0).trimmed();
        m.dataAbertura = c.valor(1);
        m.dataFechamento = c.valor(2);
        m.dataReabertura = c.valor(3);
        m.situacao = c.texto(4);
        m.motivoReabertura = c.valor(5);
        r << m;
    }
    return r;
}

QString BimestreTela(const Bimestre& periodo)
{
    return periodo.textoNumero() + QLatin1Char('/') + periodo.textoAno();
}

Bimestre BimReferenciaDaTela(const QString& bimestreTela)
{
    return Bimestre::DaChave(FormataBimReferencia(SomenteNumeros(bimestreTela)));
}

QString DataTela(const QVariant& data)
{
    // Null and blank text both show as an empty cell.
    if (data.isNull() || data.toString().trimmed().isEmpty()) return {};
    QDate d = DataDoBanco(data).date();
    // Rows written by other hands may keep the date as typed on screen.
    if (!d.isValid()) d = LeData(data.toString()).value_or(QDate());
    // A text that neither reader understands is shown as stored, so the user still sees what the
    // row holds.
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : data.toString();
}

void PreencheMatriz(const QVector<Movimento>& movimentos, MatrizGrid& matriz)
{
    // Starting again from zero rows lets the same matrix be refilled. The cells below must follow
    // the order of Coluna, where Situacao comes before DataFechamento, unlike the fields of
    // Movimento.
    matriz.redimensiona(QuantidadeColunas, 0);
    for (const Movimento& m : movimentos)
        matriz.adicionaLinha({BimestreTela(Bimestre::DaChave(m.bimReferencia)),
                              DataTela(m.dataAbertura), m.situacao, DataTela(m.dataFechamento),
                              DataTela(m.dataReabertura)});
}

std::optional<Bimestre> ProximoPeriodo(const Banco& banco)
{
    const QString ano = QString::number(AnoExercicio);
    // Rows of other years (a migrated database keeps last year's) do not count;
    // a year after the exercise would only make the new key clash.
    QString base = banco
                       .escalar(QStringLiteral("SELECT MAX(BimReferencia) FROM "
                                               "tabControleMovimento WHERE BimReferencia LIKE ?"),
                                {ano + QLatin1Char('%')})
                       .toString()
                       .trimmed();
    // In exercise 2016, a largest key of "201602" gives 2 and so the answer 201603, and "201606"
    // gives nothing. With no row of the year MAX is null, the base is empty, its year does not
    // match, and the count starts from 0, which gives 201601.
    const Bimestre b = Bimestre::DaChave(base);
    const int bimestre = b.textoAno() == ano ? b.numero() : 0;
    if (bimestre >= 6) return std::nullopt;
    return Bimestre(int(AnoExercicio), bimestre + 1);
}

bool ExistePeriodoNaoFechado(const Banco& banco)
{
    // Any text other than FECHADO counts as not closed. The query yields 1 or no row, and no row
    // reads as null.
    return !banco
                .escalar(QStringLiteral("SELECT 1 FROM tabControleMovimento WHERE "
                                        "Situacao <> ? LIMIT 1"),
                         {Fechado})
                .isNull();
}

std::optional<QVariant> MotivoReabertura(const Banco& banco, const Bimestre& periodo)
{
    const Consulta c = banco.consulta(
        QStringLiteral("SELECT MotivoReabertura FROM tabControleMovimento WHERE BimReferencia = ?"),
        {periodo.chave()});
    // Two kinds of absence are kept apart: nullopt means no such period, a null value means a
    // period without a reason.
    if (c.eof()) return std::nullopt;
    return c.valor(0);
}

namespace {

// Must run before the caller's own write: after the INSERT of AbrePeriodo the new ABERTO row would
// itself be found here.
void ConfereUmAberto(const Banco& banco)
{
    if (ExistePeriodoNaoFechado(banco)) throw Erro(QStringLiteral("Existe bimestre em aberto."));
}

// `linhas` is the number of rows the UPDATE touched; zero means that no row has the key.
void ConfereAlterado(qint64 linhas, const Bimestre& periodo)
{
    if (linhas == 0)
        throw Erro(QStringLiteral("O bimestre ") + BimestreTela(periodo) +
                   QStringLiteral(" não está cadastrado."));
}

} // namespace

void AbrePeriodo(const Banco& banco, const Bimestre& periodo, const QDate& hoje)
{
    Transacao t(banco);
    ConfereUmAberto(banco);
    banco.executa(QStringLiteral("INSERT INTO tabControleMovimento (BimReferencia, DataAbertura, "
                                 "Situacao) VALUES (?, ?, ?)"),
                  {periodo.chave(), TextoDataBanco(hoje), Aberto});
    // The period's row is written first, then the responsible persons are copied into it;
    // confirming earlier would keep a period whose copy failed.
    ResponsaveisPeriodo::CopiaResponsaveis(banco, periodo);
    t.confirma();
}

void FechaPeriodo(const Banco& banco, const Bimestre& periodo, const QDate& hoje)
{
    Transacao t(banco);
    // DataReabertura and MotivoReabertura are left alone, so a period closed again after a
    // reopening keeps both.
    ConfereAlterado(banco.executa(QStringLiteral("UPDATE tabControleMovimento SET Situacao = ?, "
                                                 "DataFechamento = ? WHERE BimReferencia = ?"),
                                  {Fechado, TextoDataBanco(hoje), periodo.chave()}),
                    periodo);
    t.confirma();
}

void ReabrePeriodo(const Banco& banco, const Bimestre& periodo, const QString& motivo,
                   const QDate& hoje)
{
    Transacao t(banco);
    // The period's own row counts too, so one that is still open or already reopened is refused.
    ConfereUmAberto(banco);
    // The closing date is cleared because the period is in use again, while DataAbertura stays. A
    // reason of 300 characters is stored as its first 255.
    ConfereAlterado(banco.executa(QStringLiteral("UPDATE tabControleMovimento SET Situacao = ?, "
                                                 "DataReabertura = ?, DataFechamento = NULL, "
                                                 "MotivoReabertura = ? WHERE BimReferencia = ?"),
                                  {Reaberto, TextoDataBanco(hoje), motivo.left(TamanhoMotivo),
                                   periodo.chave()}),
                    periodo);
    ResponsaveisPeriodo::CopiaResponsaveis(banco, periodo);
    t.confirma();
}

} // namespace Periodos
