/*
 * Asks the court in which bimesters the RGF and the RREO are due, and carries a change into
 * tabMenu and OpcionalidadeRREORGF. The answer is fetched first; the body's menu type and the
 * answer's date are settled next, and a transaction is opened for menu types D and C. Inside it an
 * item is filtered by kind, validated and compared with the latest recorded change, and where it
 * differs the menu rewrite and the history row are written together. The history row is what the
 * next run compares with.
 */
#include "SincronizaOutros.h"

#include "Api.h"
#include "platform/Banco.h"
#include "platform/Mensagens.h"
#include "shell/DadosOrgao.h"
#include "shell/Programa.h"
#include "shell/Sessao.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// The answer's date and time, in the forms the court's servers write it.
QDateTime dataDaResposta(const ValorJson& resposta)
{
    const QString texto = Api::Texto(resposta, QStringLiteral("data")).trimmed();
    QDateTime d = QDateTime::fromString(texto, Qt::ISODate);
    for (const char* formato : {"yyyy-MM-dd HH:mm:ss", "dd/MM/yyyy HH:mm:ss", "dd-MM-yyyy HH:mm:ss",
                                "yyyy-MM-dd", "dd/MM/yyyy", "dd-MM-yyyy"}) {
        // Stops at the first form that parsed. In the slashed forms the day comes first, so a text
        // starting with 05/04 is day 5 of month 4.
        if (d.isValid()) break;
        d = QDateTime::fromString(texto, QString::fromLatin1(formato));
    }
    // No substitute date is used, because this one is stored as dataInclusao, by which
    // ultimaPeriodicidade finds the latest change.
    if (!d.isValid())
        throw ErroApi(QStringLiteral("A data da resposta da API é inválida: '%1'").arg(texto));
    return d;
}

// The periodicity of the latest change of this kind recorded; empty when none.
std::optional<QString> ultimaPeriodicidade(const Banco& banco, const QString& tipo)
{
    // Changes recorded from one answer share its date, so the higher id decides which of them is
    // the latest.
    const Consulta c =
        banco.consulta(QStringLiteral("SELECT periodicidade FROM OpcionalidadeRREORGF "
                                      "WHERE tipo = ? ORDER BY dataInclusao DESC, "
                                      "id DESC LIMIT 1"),
                       {tipo});
    // No record is kept apart from a recorded empty text: without a record the caller has nothing
    // to compare with and leaves its change mark as it stands.
    if (c.eof()) return std::nullopt;
    return c.texto(0);
}

// An annex without a row in this menu type matches nothing and is passed over without an error.
void reescreveMenu(const Banco& banco, const QString& tipoMenu, const QStringList& anexos,
                   const QString& periodicidade)
{
    for (const QString& anexo : anexos)
        banco.executa(
            QStringLiteral("UPDATE tabMenu SET Bimestre = ? WHERE TipoMenu = ? AND Anexo = ?"),
            {periodicidade, tipoMenu, anexo});
}

void registraMudanca(const Banco& banco, const QString& tipo, const QString& periodicidade,
                     const QString& motivo, const QDateTime& data)
{
    banco.executa(QStringLiteral("INSERT INTO OpcionalidadeRREORGF (tipo, periodicidade, motivo, "
                                 "dataInclusao) VALUES (?, ?, ?, ?)"),
                  {tipo, periodicidade, motivo, TextoDataBanco(data)});
}

} // namespace

// Accepts "135" and "6"; refuses the empty text, "7" and "1,3".
bool PeriodicidadeValida(const QString& periodicidade)
{
    // Anchored to the whole text: "$" alone also matches before a final newline.
    static const QRegularExpression bimestres(
        QRegularExpression::anchoredPattern(QStringLiteral("[1-6]+")));
    return bimestres.match(periodicidade).hasMatch();
}

FalhaApi SincronizaOpcionalidadeOrgao(const Sessao& sessao, const QString& orgao,
                                      const std::function<void(const QString&)>& aviso)
{
    try {
        const QString pasta = Api::PastaDoParametro(orgao);
        QUrl url;
        if (sessao.modoDesenvolvedor) {
            // The query parameter is spelled with a capital R here and with a small one in the
            // other branch, so the two calls are not interchangeable. The period key is also sent
            // as it is, without the first-bimester substitute.
            url = Api::Endereco(true, QStringLiteral("opcionalidadeRgf"),
                                {{QStringLiteral("orgao"), pasta},
                                 {QStringLiteral("anobimestreReferencia"), sessao.chavePeriodo()}});
        } else {
            // With every period closed the court is asked about the first
            // bimester; the session keeps saying that no period is open.
            QString periodo = sessao.chavePeriodo();
            // With AnoExercicio at 2025 the key sent is 202501. Only the local copy changes, not
            // the session.
            if (periodo.isEmpty()) periodo = QString::number(AnoExercicio) + QStringLiteral("01");
            url = Api::Endereco(false, QStringLiteral("opcionalidadeRgf"),
                                {{QStringLiteral("orgao"), pasta},
                                 {QStringLiteral("anobimestrereferencia"), periodo}});
        }
        const ValorJson resposta = Api::LeEnvelope(RequisicaoGet(url));

        const QString tipoMenu = RetornaTipoMenu(sessao).trimmed();
        if (tipoMenu.isEmpty()) {
            // An empty std::function throws when called, which the handler below would turn into a
            // failure of the refresh.
            if (aviso)
                aviso(QStringLiteral("Este órgão (") + sessao.pastaDados +
                      QStringLiteral(") não está mais disponível nesta versão do VADU Coleta"));
            return std::nullopt;
        }
        // Read before the menu type is tested, so an invalid date is a failure even for a body
        // whose type gets no changes.
        const QDateTime data = dataDaResposta(resposta);
        if (tipoMenu != QLatin1String("D") && tipoMenu != QLatin1String("C")) return std::nullopt;

        // The type C list below has the same annexes plus 16, 17 and 18.
        static const QStringList anexosRgfD = {QStringLiteral("15"), QStringLiteral("19"),
                                               QStringLiteral("22"), QStringLiteral("23")};
        static const QStringList anexosRgfC = {
            QStringLiteral("15"), QStringLiteral("16"), QStringLiteral("17"), QStringLiteral("18"),
            QStringLiteral("19"), QStringLiteral("22"), QStringLiteral("23")};
        static const QStringList anexosRreo = {QStringLiteral("03"), QStringLiteral("04"),
                                               QStringLiteral("05"), QStringLiteral("06"),
                                               QStringLiteral("07"), QStringLiteral("11")};

        const Banco& banco = sessao.banco;
        Transacao transacao(banco);
        // One mark per statement for the whole answer: a second item of the
        // same kind finds it as the first one left it.
        bool mudaRgf = true, mudaRreo = true;
        for (const ValorJson& item : resposta[QStringLiteral("obj")].lista()) {
            if (!item.ehObjeto())
                throw ErroApi(
                    QStringLiteral("Um item de 'obj' da resposta da API não é um objeto."));
            const QString tipo = Api::Texto(item, QStringLiteral("tipo")).trimmed();
            // Only the RGF, and the RREO of a municipal executive, are applied.
            const bool rgf = tipo == QLatin1String("RGF");
            // Items of other kinds are skipped before their periodicity is read, so a bad value in
            // one of them does not fail the refresh.
            if (!rgf && !(tipo == QLatin1String("RREO") && pasta.startsWith(QLatin1Char('P'))))
                continue;
            // The bimesters go straight into the menu: a missing or garbled value
            // would take the statements' annexes off every bimester.
            const QString periodicidade =
                Api::TextoObrigatorio(item, QStringLiteral("periodicidade"));
            // Thrown inside the transaction, so changes already made for earlier items of the same
            // answer are undone too.
            if (!PeriodicidadeValida(periodicidade))
                throw ErroApi(QStringLiteral("Periodicidade inválida na resposta da API: '%1'")
                                  .arg(periodicidade));
            const QString motivo = Api::Texto(item, QStringLiteral("motivo"));
            if (rgf) {
                if (const auto ultima = ultimaPeriodicidade(banco, tipo)) {
                    if (*ultima == periodicidade) mudaRgf = false;
                    const Consulta menu = banco.consulta(
                        QStringLiteral("SELECT Bimestre FROM tabMenu WHERE TipoMenu = ? AND "
                                       "Anexo = '22' LIMIT 1"),
                        {tipoMenu});
                    if (menu.eof())
                        throw ErroApi(
                            QStringLiteral("O menu do tipo %1 não tem o Anexo 22.").arg(tipoMenu));
                    // The history alone does not decide: Annex 22 is read as the sample of the
                    // menu. If history and answer say "36" but the menu still holds "123456", the
                    // menu is rewritten; if all three say "36", nothing is written.
                    if (menu.texto(0) != periodicidade) mudaRgf = true;
                }
                if (mudaRgf) {
                    reescreveMenu(banco, tipoMenu,
                                  tipoMenu == QLatin1String("D") ? anexosRgfD : anexosRgfC,
                                  periodicidade);
                    registraMudanca(banco, tipo, periodicidade, motivo, data);
                }
            } else {
                // The RREO is decided by the history alone, without a look at the menu. Once the
                // mark is false nothing sets it back, so later RREO items of this answer are
                // skipped as well.
                if (const auto ultima = ultimaPeriodicidade(banco, tipo))
                    if (*ultima == periodicidade) mudaRreo = false;
                if (mudaRreo) {
                    reescreveMenu(banco, tipoMenu, anexosRreo, periodicidade);
                    registraMudanca(banco, tipo, periodicidade, motivo, data);
                }
            }
        }
        transacao.confirma();
    } catch (const std::exception& e) {
        return Api::RegistraFalha(QStringLiteral("SincronizaOpcionalidade"), e);
    }
    return std::nullopt;
}
