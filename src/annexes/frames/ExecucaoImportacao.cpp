#include "ExecucaoImportacao.h"

#include "ChavesDaExecucao.h"
#include "LeituraImportacao.h"
#include "platform/LeituraJet.h"
#include "shell/Conversoes.h"
#include "shell/DadosOrgao.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <algorithm>

namespace {

// What the fatal-error text adds for a failure of the line `numero`: the line,
// and for a value refused its field, columns and what is wrong with it.
QString DetalheFalha(const std::exception& e, const CamposLinha& campos, const Layout& layout,
                     QByteArrayView linha, int numero)
{
    const auto* erro = dynamic_cast<const Erro*>(&e);
    QString descricao = erro ? erro->descricao() : QString::fromUtf8(e.what());
    if (!descricao.endsWith(u'.')) descricao += u'.';
    const QString texto = QStringLiteral("Linha %1").arg(numero);
    const auto* recusado = dynamic_cast<const ValorRecusado*>(&e);
    if (!recusado) return texto + QStringLiteral(": ") + descricao;
    QString nome = recusado->campo();
    if (nome.isEmpty()) nome = campos.ultimoLido();
    if (nome.isEmpty() || campos.value(nome) != recusado->valor())
        nome = campos.campoComValor(recusado->valor());
    const auto campo = std::find_if(layout.crbegin(), layout.crend(),
                                    [&nome](const CampoLayout& c) { return c.nome == nome; });
    if (nome.isEmpty() || campo == layout.crend()) return texto + QStringLiteral(": ") + descricao;
    const int fim = campo->tamanho > 0 ? campo->inicio + campo->tamanho - 1 : 0;
    QString r = texto + QStringLiteral(", campo ") + nome +
                (fim > 0 ? QStringLiteral(" (colunas %1 a %2)").arg(campo->inicio).arg(fim)
                         : QStringLiteral(" (da coluna %1 ao fim da linha)").arg(campo->inicio));
    if (fim > 0 && linha.size() < fim)
        return r + QStringLiteral(": a linha tem só %1 colunas.").arg(linha.size());
    if (recusado->valor().contains(u'\t'))
        return r + QStringLiteral(": o campo contém o caractere de tabulação.");
    if (recusado->valor().trimmed().isEmpty())
        return r + QStringLiteral(": o campo está em branco.");
    return r + QStringLiteral(": ") + descricao;
}

// A file whose trailer is not its end is refused as one without a trailer:
// its lines after the trailer would be passed over.
QString MensagemAposFinal(const ImportadorAnexo& imp, int linha)
{
    return imp.mensagemSemFinal.isEmpty() ? MensagemLinhasAposFinal.arg(linha)
                                          : imp.mensagemSemFinal;
}

bool AcrescentaLinha(const QString& caminho, const QString& texto)
{
    QFile f(caminho);
    if (!f.open(QIODevice::Append))
        return false; // a log that cannot be written must not stop the import
    // CR LF on every system: the log is read with the desktop's text editor.
    const QString linha =
        u'[' + QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm")) +
        QStringLiteral("] - ") + texto + QStringLiteral("\r\n");
    return f.write(linha.toUtf8()) > 0;
}

} // namespace

void LogImportacao::grava(const QString& rotulo, const QString& texto)
{
    if (AcrescentaLinha(m_caminho, QStringLiteral("Arquivo : ") + rotulo +
                                       QStringLiteral(" - Erro : ") + texto))
        m_gravado = true;
}

QString NomeLogImportacao(const Sessao& sessao, const QString& prefixo, const QDateTime& momento)
{
    return sessao.caminhoPrograma(prefixo + momento.toString(QStringLiteral("ddMMyyhhmmss")) +
                                  QStringLiteral(".LOG"));
}

QString NomeLogLivre(const Sessao& sessao, const QString& prefixo, const QDateTime& momento)
{
    const QString nome = NomeLogImportacao(sessao, prefixo, momento);
    QString livre = nome;
    for (int n = 2; QFileInfo::exists(livre); ++n)
        livre = nome.chopped(4) + u'_' + QString::number(n) + QStringLiteral(".LOG");
    return livre;
}

ArquivoVerificado VerificaArquivo(const Sessao& s, const QString& caminho,
                                  const ImportadorAnexo& imp)
{
    ArquivoVerificado r;
    const auto recusa = [&r](const QString& aviso) {
        if (r.erro.isEmpty()) r.erro = aviso;
        r.avisos.append(aviso);
    };
    const bool comBOM = ArquivoTemBOM(caminho);
    if (comBOM) {
        recusa(MensagemBOM);
        if (!imp.verificaAposBOM) return r;
    }
    const QByteArray conteudo = LeArquivoImportacao(caminho);
    if (conteudo.size() < 160) {
        recusa(MensagemArquivoCurto);
        return r;
    }
    // Lines are split at LF: a file whose lines end in CR alone would be one line.
    for (qsizetype i = conteudo.indexOf('\r'); i >= 0; i = conteudo.indexOf('\r', i + 1))
        if (i + 1 >= conteudo.size() || conteudo[i + 1] != '\n') {
            recusa(MensagemFimDeLinha);
            return r;
        }
    const QList<QByteArrayView> linhas = LinhasDoArquivo(conteudo);
    const QByteArrayView cabecalho = linhas.value(0);
    r.cabecalho = DecodificaWindows1252(cabecalho);
    const QString noCabecalho = CortaColunas(cabecalho, imp.colunaOrgao, 4);
    const QString orgao = imp.orgaoSemCaixa ? noCabecalho.toUpper() : noCabecalho;
    const QString tag =
        CortaColunas(cabecalho, imp.tagInicio, imp.tagFim - imp.tagInicio + 1).trimmed();
    QString erroCabecalho;
    if (CortaColunas(cabecalho, imp.colunaPeriodo, 6) != s.chavePeriodo())
        erroCabecalho = MensagemPeriodo;
    else if (orgao != s.codigoOrgao &&
             !(imp.aceitaD012 && orgao == u"D012" && RetornaEsfera(s) != u"M"))
        erroCabecalho = MensagemOrgao;
    else if (imp.tag && (imp.tagInicial ? !tag.toUpper().startsWith(imp.tag(s.chavePeriodo()))
                                        : tag != imp.tag(s.chavePeriodo())))
        erroCabecalho = imp.mensagemConteudo;
    if (!erroCabecalho.isEmpty()) {
        recusa(erroCabecalho);
        return r;
    }
    if (!comBOM) {
        bool fim = false;
        bool recusada = false;
        qsizetype i = 1;
        for (; i < linhas.size() && !recusada; ++i) {
            ++r.linhas;
            if (TipoDaLinha(linhas[i]) == u'9') {
                fim = true;
                break;
            }
            if (imp.verificaLinhaArquivo) {
                const QString aviso = imp.verificaLinhaArquivo(linhas[i], r.linhas);
                recusada = !aviso.isEmpty();
                if (recusada) recusa(aviso);
            }
        }
        // The run refuses a file without its trailer, or with lines after it: so does the check.
        if (!fim && !recusada)
            recusa(imp.mensagemSemFinal.isEmpty() ? MensagemSemLinhaFinal : imp.mensagemSemFinal);
        else if (fim)
            if (const int depois = LinhaAposFinal(linhas, i))
                recusa(MensagemAposFinal(imp, depois));
    }
    if (imp.verificaContagem) {
        const QString aviso = imp.verificaContagem(r.linhas);
        if (!aviso.isEmpty()) recusa(aviso);
    }
    return r;
}

namespace {

QString CondicaoExtra(const TabelaPeriodo& t)
{
    return t.condicao.isEmpty() ? QString() : QStringLiteral(" AND (") + t.condicao + u')';
}

} // namespace

bool ExisteMovimento(const Sessao& s, const ImportadorAnexo& imp, const FalhaMovimento& falha)
{
    try {
        for (const TabelaPeriodo& m : QVector<TabelaPeriodo>{imp.movimento} + imp.outrosMovimentos)
            if (!m.tabela.isEmpty() &&
                s.banco
                    .escalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?%3 LIMIT 1")
                                 .arg(Identificador(m.tabela), Identificador(m.colunaPeriodo),
                                      CondicaoExtra(m)),
                             {s.chavePeriodo()})
                    .isValid())
                return true;
    } catch (const std::exception&) {
        if (imp.falhaMovimento.isEmpty()) throw;
        if (falha) falha(imp.falhaMovimento);
    }
    return false;
}

bool PerguntaSubstituicao(const Sessao& s, const ImportadorAnexo& imp, const QString& cabecalho,
                          const FalhaMovimento& falha)
{
    // Both are asked, whatever the flag says: a stored-data look that fails says so.
    const bool existe = ExisteMovimento(s, imp, falha);
    const bool marca =
        imp.colunaSubstituir > 0 && cabecalho.mid(imp.colunaSubstituir - 1, 1) == u"R";
    return marca || existe;
}

ResultadoImportacao Importa(const Sessao& sessao, const ImportadorAnexo& imp,
                            const QString& caminho, bool substituir,
                            const ProgressoImportacao& progresso,
                            const std::function<bool(const QString&)>& pergunta)
{
    using S = ResultadoImportacao::Situacao;
    ResultadoImportacao r;
    const Banco banco = sessao.banco;
    const QString periodo = sessao.chavePeriodo();
    QString atual;   // the line being handled, for the failure's text
    QString detalhe; // the line and field a failure stopped at (falhaNomeiaCampo)
    try {
        const QByteArray conteudo = LeArquivoImportacao(caminho);
        const QList<QByteArrayView> linhas = LinhasDoArquivo(conteudo);
        int total = 0;
        for (qsizetype i = 1; i < linhas.size(); ++i) {
            ++total;
            if (TipoDaLinha(linhas[i]) != u'9') continue;
            if (const int depois = LinhaAposFinal(linhas, i)) {
                r.situacao = S::Recusada;
                r.mensagem = MensagemAposFinal(imp, depois);
                return r;
            }
            break;
        }
        // The run's one transaction keeps its pages in memory up to this size, rather
        // than spilling them to the file before the commit; the connection's own size
        // comes back after the run.
        const qint64 cacheAntes = banco.escalar(QStringLiteral("PRAGMA cache_size")).toLongLong();
        banco.executa(QStringLiteral("PRAGMA cache_size = -65536"));
        const auto volta = qScopeGuard([&] {
            try {
                banco.executa(QStringLiteral("PRAGMA cache_size = %1").arg(cacheAntes));
            } catch (const std::exception&) {
                // The connection is gone with its cache.
            }
        });
        Transacao t(banco);
        const auto apaga = [&](const TabelaPeriodo& a) {
            banco.executa(
                QStringLiteral("DELETE FROM %1 WHERE %2 = ?%3")
                    .arg(Identificador(a.tabela), Identificador(a.colunaPeriodo), CondicaoExtra(a)),
                {periodo});
        };
        if (substituir && !imp.perguntasSubstituicao.isEmpty()) {
            for (const auto& [texto, tabela] : imp.perguntasSubstituicao)
                if (pergunta && pergunta(texto)) apaga(tabela);
        } else if (substituir)
            for (const TabelaPeriodo& a : imp.apagadasAgora ? imp.apagadasAgora() : imp.apagadas)
                apaga(a);
        LogImportacao log;
        ContextoLinha contexto;
        // The rows the run writes by key, read after the replace; the run's while it goes.
        ChavesDaExecucao chaves(banco, sessao.periodo);
        bool fim = false;
        for (int passada = 0;; ++passada) {
            chaves.esquece();
            if (imp.aoIniciar) imp.aoIniciar();
            r.houveErro = false;
            r.gravadas = 0;
            // A run within the same second as an earlier one writes logs of its own.
            const QDateTime momento = QDateTime::currentDateTime();
            log = LogImportacao(imp.nomeLog ? imp.nomeLog()
                                            : NomeLogLivre(sessao, imp.prefixoLog, momento));
            r.arquivoLog = log.caminho();
            contexto = ContextoLinha();
            if (!imp.prefixoLogAtualizacoes.isEmpty())
                contexto.arquivoAtualizacoes =
                    NomeLogLivre(sessao, imp.prefixoLogAtualizacoes, momento);
            const QString primeiras = !imp.tiposPrimeira.isEmpty() ? imp.tiposPrimeira
                                      : imp.primeiraTipo1          ? QStringLiteral("1")
                                                                   : QString();
            if (!primeiras.isEmpty() && !primeiras.contains(TipoDaLinha(linhas.value(1)))) {
                r.situacao = S::Recusada;
                r.mensagem =
                    imp.mensagemSemDados.isEmpty() ? imp.mensagemConteudo : imp.mensagemSemDados;
                return r;
            }
            contexto.log = &log;
            contexto.execucao = &chaves;
            contexto.sessao = &sessao;
            fim = false;
            bool reinicia = false;
            for (qsizetype i = 1; i < linhas.size() && !reinicia; ++i) {
                const QByteArrayView linha = linhas[i];
                if (imp.falhaComLinha) atual = DecodificaWindows1252(linha);
                const QChar tipo = TipoDaLinha(linha);
                if (tipo == u'9') {
                    fim = true;
                    break;
                }
                const int numero = int(i) + 1;
                const Layout layout = imp.layout(tipo);
                const CamposLinha campos = CortaLinha(linha, layout);
                // The line and field a failure stopped at, in the run's log too.
                const auto nomeia = [&](const std::exception& e) {
                    const QString texto = DetalheFalha(e, campos, layout, linha, numero);
                    log.grava(QStringLiteral("Num. Linha : ") + QString::number(numero), texto);
                    return texto;
                };
                const auto trata = [&] {
                    // A blank line is no record: what the file meant there is unknown.
                    if (linha.trimmed().isEmpty())
                        throw LinhaForaDoLayout(QStringLiteral("A linha está em branco."));
                    // A line whose amounts are not of the layout's form is no record
                    // of it: the run stops there, before the line's own checks.
                    ConfereValores(campos, layout);
                    if (const QString motivo = MotivoBytesRecusados(linha); !motivo.isEmpty()) {
                        log.grava(QStringLiteral("Num. Linha : ") + QString::number(numero),
                                  motivo);
                        r.houveErro = true;
                    } else if ((imp.criticaNaSessao
                                    ? imp.criticaNaSessao(sessao, campos, tipo, numero, log)
                                    : imp.critica(campos, tipo, numero, log)) != 0)
                        r.houveErro = true;
                    else {
                        contexto.numeroLinha = numero;
                        if (imp.passaLinha) contexto.linha = DecodificaWindows1252(linha);
                        contexto.recusada = false;
                        imp.grava(campos, tipo, contexto);
                        if (contexto.recusada)
                            r.houveErro = true;
                        else
                            ++r.gravadas;
                    }
                };
                if (!imp.continuaAposFalha) {
                    try {
                        trata();
                    } catch (const ImportacaoReiniciada&) {
                        if (passada > 0)
                            throw Erro(
                                QStringLiteral("A importação foi reiniciada mais de uma vez."));
                        reinicia = true;
                    } catch (const ImportacaoInterrompida&) {
                        throw;
                    } catch (const std::exception& e) {
                        // A line the layout cannot read is named wherever the run is
                        // told, in its box and its log.
                        if (imp.falhaNomeiaCampo || dynamic_cast<const ValorRecusado*>(&e) ||
                            dynamic_cast<const LinhaForaDoLayout*>(&e))
                            detalhe = nomeia(e);
                        throw;
                    }
                } else {
                    try {
                        std::optional<Transacao> daLinha;
                        if (!imp.tiposSemPonto.contains(tipo)) daLinha.emplace(banco);
                        trata();
                        if (daLinha) daLinha->confirma();
                    } catch (const ImportacaoInterrompida&) {
                        throw;
                    } catch (const std::exception& e) {
                        // Rows of lines that took no savepoint, lost: the run cannot go on.
                        if (!imp.tiposSemPonto.isEmpty() &&
                            dynamic_cast<const ErroLinhasAguardando*>(&e))
                            throw;
                        // A blank line is no record to leave out: what the file meant there
                        // is unknown, so the run stops, named.
                        if (dynamic_cast<const LinhaForaDoLayout*>(&e)) {
                            detalhe = nomeia(e);
                            throw;
                        }
                        // What the line wrote is gone with it; the log says why, and
                        // the run ends as one with refused lines, never as a success.
                        chaves.esquece();
                        ++r.linhasComFalha;
                        nomeia(e);
                        r.houveErro = true;
                    }
                }
                if (progresso && !progresso(qMin(numero + 1, total), total)) {
                    r.situacao = S::Cancelada;
                    r.gravadas = 0;
                    return r;
                }
            }
            if (!reinicia) break;
        }
        if (!fim) throw Erro(QStringLiteral("O arquivo termina sem a linha final."));
        if (imp.aoConcluir) imp.aoConcluir(contexto);
        if (!r.houveErro && imp.aoConcluirSemErro) imp.aoConcluirSemErro();
        if (r.houveErro && !imp.recusaComLinhaRecusada.isEmpty()) {
            // Not confirmed: the transaction takes back every line of the run.
            r.situacao = S::Recusada;
            r.perguntaLog = imp.paradaComErroFatal;
            r.mensagem =
                imp.recusaComLinhaRecusada + r.arquivoLog +
                (r.perguntaLog ? QStringLiteral(". Deseja abrí-lo ? ") : QStringLiteral("."));
            r.gravadas = 0;
            return r;
        }
        t.confirma();
        r.atualizacoes = contexto.atualizacoes;
        r.arquivoAtualizacoes = contexto.arquivoAtualizacoes;
    } catch (const ImportacaoInterrompida& e) {
        r.situacao = S::Interrompida;
        r.mensagem = e.descricao();
        r.mensagemComoErro = e.comoErro();
        // An importer that ends every stop this way says so once, for all its stops.
        r.erroFatalDepois = e.erroFatalDepois() || imp.paradaComErroFatal;
        r.gravadas = 0;
    } catch (const std::exception& e) {
        r.situacao = S::Falhou;
        r.mensagem = MensagemErroFatal;
        if (!detalhe.isEmpty()) r.mensagem += QStringLiteral("\r\n") + detalhe;
        if (!imp.textoFalha.isEmpty()) {
            const auto* erro = dynamic_cast<const Erro*>(&e);
            r.mensagem = imp.textoFalha + (!detalhe.isEmpty()  ? detalhe
                                           : imp.falhaComLinha ? atual
                                           : erro              ? erro->descricao()
                                                               : QString::fromUtf8(e.what()));
            r.mensagemComoErro = true;
        }
        r.gravadas = 0;
    }
    return r;
}

namespace {

// Whether the body's table has a key of its own: a primary key or a unique index.
bool TemChave(const Banco& banco, const QString& tabela)
{
    return !banco
                .escalar(QStringLiteral("SELECT 1 FROM pragma_table_info(?, 'main') WHERE pk > 0 "
                                        "UNION ALL SELECT 1 FROM pragma_index_list(?, 'main') "
                                        "WHERE \"unique\" = 1 LIMIT 1"),
                         {tabela, tabela})
                .isNull();
}

} // namespace

qint64 InsereSemRepetir(const Banco& banco, const QString& tabela, const QStringList& colunas,
                        const QString& origem, const QVariantList& parametros)
{
    QStringList iguais;
    for (const QString& c : colunas)
        iguais << QStringLiteral("t.%1 IS s.%1").arg(Identificador(c));
    QStringList nomes;
    for (const QString& c : colunas)
        nomes << Identificador(c);
    const QString lista = nomes.join(QStringLiteral(", "));
    return banco.executa(
        QStringLiteral("INSERT OR IGNORE INTO main.%1 (%2) SELECT %2 FROM (%3) s WHERE NOT "
                       "EXISTS (SELECT 1 FROM main.%1 t WHERE %4) GROUP BY %2 "
                       "ORDER BY min(s.ordem)")
            .arg(Identificador(tabela), lista, origem, iguais.join(QStringLiteral(" AND "))),
        parametros);
}

ResultadoImportacao ImportaBancoAnterior(const Sessao& s, const ImportadorAnexo& imp,
                                         const QString& caminho)
{
    using S = ResultadoImportacao::Situacao;
    ResultadoImportacao r;
    const Banco banco = s.banco;
    const QString apelido = QStringLiteral("anterior");
    bool anexado = false;
    try {
        // Attached beside the body database: the path is a bound value.
        // What cannot be read is said plainly: a file that is no database of
        // this program, or one of the older collection layout.
        QStringList tabelas;
        QString recusaJet;
        // Of the previous installation's Jet file only what the copy reads comes over.
        QStringList lidas{QStringLiteral("tabChave"), QStringLiteral("tabColetaChave")};
        for (const TabelaPeriodo& tp : imp.copiadasBancoAnterior)
            lidas << tp.tabela;
        lidas << imp.tabelasColeta;
        try {
            banco.anexaLeitura(caminho, apelido, lidas);
            anexado = true;
            for (Consulta c = banco.consulta(QStringLiteral(
                     "SELECT name FROM anterior.sqlite_master WHERE type = 'table'"));
                 !c.eof(); c.proximo())
                tabelas << c.texto(0).toLower();
        } catch (const ErroJet& e) {
            // A Jet file in use or damaged: refused with what the user can mend.
            recusaJet = e.descricao();
        } catch (const ErroBanco&) {
            tabelas.clear();
        }
        if (!recusaJet.isEmpty()) {
            r.situacao = S::Recusada;
            r.mensagem = recusaJet;
        } else if (!tabelas.contains(u"tabchave") && tabelas.contains(u"tabcoletachave") &&
                   imp.copiaColeta) {
            if (banco
                    .escalar(QStringLiteral("SELECT Codigo_tabColetaOrgao FROM "
                                            "anterior.tabColetaChave ORDER BY rowid LIMIT 1"))
                    .toString() != s.codigoOrgao) {
                r.situacao = S::Recusada;
                r.mensagem = MensagemOrgao;
            } else {
                Transacao t(banco);
                r.gravadas = int(imp.copiaColeta(banco, apelido));
                t.confirma();
                r.mensagem =
                    imp.sucessoBancoAnterior.isEmpty() ? MensagemSucesso : imp.sucessoBancoAnterior;
            }
        } else if (!tabelas.contains(u"tabchave")) {
            r.situacao = S::Recusada;
            r.mensagem = tabelas.contains(u"tabcoletachave") ? MensagemBancoColeta
                                                             : MensagemNaoBancoPrograma;
        } else if (const QVariant orgao = banco.escalar(QStringLiteral(
                       "SELECT Codigo_tabOrgaos FROM anterior.tabChave ORDER BY rowid LIMIT 1"));
                   orgao.toString() != s.codigoOrgao) {
            r.situacao = S::Recusada;
            r.mensagem = MensagemOrgao;
        } else {
            Transacao t(banco);
            for (const TabelaPeriodo& tp : imp.copiadasBancoAnterior) {
                const QString tabela = Identificador(tp.tabela);
                const QStringList destino = banco.colunas(tabela);
                QStringList comuns;
                for (Consulta c =
                         banco.consulta(QStringLiteral("SELECT name FROM pragma_table_info(?, ?)"),
                                        {tp.tabela, apelido});
                     !c.eof(); c.proximo())
                    if (destino.contains(c.texto(0), Qt::CaseInsensitive))
                        comuns << Identificador(c.texto(0));
                if (comuns.isEmpty())
                    throw Erro(QStringLiteral("A tabela %1 não existe no banco de dados escolhido.")
                                   .arg(tabela));
                const QString colunas = comuns.join(QStringLiteral(", "));
                QString origem = QStringLiteral("SELECT %2, rowid AS ordem FROM anterior.%1")
                                     .arg(tabela, colunas);
                QVariantList parametros;
                if (!tp.colunaPeriodo.isEmpty()) {
                    origem += QStringLiteral(" WHERE %1 = ?").arg(Identificador(tp.colunaPeriodo));
                    parametros << s.chavePeriodo();
                }
                // A keyed table leaves out what its key has already; one without
                // a key is compared column for column.
                if (TemChave(banco, tp.tabela))
                    r.gravadas += int(banco.executa(
                        QStringLiteral("INSERT OR IGNORE INTO main.%1 (%2) SELECT %2 FROM (%3)")
                            .arg(tabela, colunas, origem),
                        parametros));
                else
                    r.gravadas +=
                        int(InsereSemRepetir(banco, tp.tabela, comuns, origem, parametros));
            }
            t.confirma();
            r.mensagem =
                imp.sucessoBancoAnterior.isEmpty() ? MensagemSucesso : imp.sucessoBancoAnterior;
        }
    } catch (const std::exception& e) {
        const auto* erro = dynamic_cast<const Erro*>(&e);
        r.situacao = S::Falhou;
        r.mensagem =
            erro ? QString::number(erro->numero()) + QStringLiteral(" - ") + erro->descricao()
                 : QString::fromUtf8(e.what());
        r.gravadas = 0;
    }
    if (anexado) {
        try {
            banco.desanexa(apelido);
        } catch (const std::exception&) {
            // still attached: the next copy's attach fails and says so
        }
    }
    return r;
}
