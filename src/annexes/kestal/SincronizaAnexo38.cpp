/*
 * Brings the stored receipts up to date in one pass: it finds the last stamped day, asks the API
 * from that day on, matches the answer by receipt number against the stored rows, and inserts or
 * updates. A row written in the pass has a null refresh date until the closing statement stamps
 * it, and the latest stamp sets the start of the next request. Exceptions inside the try block
 * become the answered failure.
 */
#include "SincronizaAnexo38.h"

#include "descricao/DescricaoAnexo38.h"
#include "platform/Banco.h"
#include "provisioning/Api.h"
#include "shell/DadosOrgao.h"
#include "shell/Programa.h"
#include "shell/Sessao.h"

#include <QHash>
#include <algorithm>

FalhaApi SincronizaAnexo38Orgao(const Sessao& sessao, const QString& orgao,
                                const std::function<void(const QString&)>& semConexao)
{
    if (!ConexaoInternetResponde()) {
        semConexao(TextoSemConexao());
        return std::nullopt;
    }
    try {
        const Banco& banco = sessao.banco;
        // The greatest text is also the latest day, because the stamps are written year first.
        const QString ultima =
            banco
                .escalar(ComNomesAnexo38(QStringLiteral("SELECT MAX({atualizacao}) FROM {recibos} "
                                                        "WHERE {atualizacao} IS NOT NULL AND "
                                                        "{atualizacao} <> ''")))
                .toString();
        // Reads the first ten characters, so a time after the day does no harm. The request wants
        // the day first: "2024-03-05" goes out as "05-03-2024". With no stamp stored the date is
        // invalid and the request starts on 1 January of AnoAnterior.
        const QDate dataUltima = QDate::fromString(ultima.left(10), QStringLiteral("yyyy-MM-dd"));
        const QString desde = dataUltima.isValid()
                                  ? dataUltima.toString(QStringLiteral("dd-MM-yyyy"))
                                  : QStringLiteral("01-01-") + QString::number(AnoAnterior);
        const QUrl url = Api::Endereco(sessao.modoDesenvolvedor, QStringLiteral("anexo38"),
                                       {{QStringLiteral("orgao"), Api::PastaDoParametro(orgao)},
                                        {QStringLiteral("dataAtualizacao"), desde}});
        // Fetched before the transaction opens, so none is held while waiting on the network.
        const ValorJson resposta = Api::LeEnvelope(RequisicaoGet(url));

        Transacao transacao(banco);
        // The receipts stored, by number: the court sends again what it sent on
        // the day of the last request, and such a receipt is updated, never
        // stored twice. A changed receipt is stamped again below.
        struct Guardado
        {
            qint64 id;
            QString processo, procedimento;
        };
        QHash<qint64, Guardado> guardados;
        qint64 proximoId = 1;
        // The descending order lets the lowest id win when a number is stored twice, since a later
        // insert replaces the hash entry. With ids 7 and 3, proximoId becomes 8; an empty table
        // leaves it at 1.
        for (Consulta c = banco.consulta(ComNomesAnexo38(
                 QStringLiteral("SELECT {id}, {recibo}, {processo}, {procedimento} FROM "
                                "{recibos} ORDER BY {id} DESC")));
             !c.eof(); c.proximo()) {
            proximoId = std::max(proximoId, c.inteiro(0) + 1);
            if (!c.valor(1).isNull())
                guardados.insert(c.inteiro(1), {c.inteiro(0), c.texto(2), c.texto(3)});
        }
        static const QString sqlInsere = ComNomesAnexo38(
            QStringLiteral("INSERT INTO {recibos} ({id}, {recibo}, {processo}, {procedimento}, "
                           "{atualizacao}) VALUES (?, ?, ?, ?, NULL)"));
        static const QString sqlAtualiza =
            ComNomesAnexo38(QStringLiteral("UPDATE {recibos} SET {processo} = ?, {procedimento} = "
                                           "?, {atualizacao} = NULL WHERE {id} = ?"));
        for (const ValorJson& item : resposta[QStringLiteral("obj")].lista()) {
            if (!item.ehObjeto())
                throw ErroApi(QStringLiteral("Um recibo da resposta da API não é um objeto."));
            const auto recibo = Api::Inteiro(item, QStringLiteral("recibo"));
            if (!recibo)
                throw ErroApi(QStringLiteral("Falta o membro 'recibo' na resposta da API."));
            const QString processo = Api::Texto(item, QStringLiteral("processoDespesa"));
            const QString procedimento =
                Api::Texto(item, QStringLiteral("procedimentoLicitatorio"));
            const auto it = guardados.find(*recibo);
            if (it == guardados.end()) {
                banco.executa(sqlInsere, {proximoId, *recibo, processo, procedimento});
                // Remembered at once, so the same number further on in this answer is compared
                // with this row instead of being inserted again.
                guardados.insert(*recibo, {proximoId, processo, procedimento});
                ++proximoId;
            } else if (it->processo != processo || it->procedimento != procedimento) {
                banco.executa(sqlAtualiza, {processo, procedimento, it->id});
                it->processo = processo;
                it->procedimento = procedimento;
            }
        }
        // Stamps the rows left null above, and stored blanks too. An unchanged receipt keeps its
        // older day, so a pass that finds nothing to stamp leaves the next request's start where
        // it was.
        banco.executa(
            ComNomesAnexo38(QStringLiteral("UPDATE {recibos} SET {atualizacao} = ? WHERE "
                                           "{atualizacao} IS NULL OR {atualizacao} = ''")),
            {Api::Relogio()().toString(QStringLiteral("yyyy-MM-dd"))});
        transacao.confirma();
    } catch (const std::exception& e) {
        return Api::RegistraFalha(QStringLiteral("SincronizaAnexo38"), e);
    }
    return std::nullopt;
}
