#pragma once

// How a built frame is handed to the transport's batch. Every value from
// ComSendNow up sends at once and waits for the card's answer.
enum ComSendMode {
    ComSendNewBatch = 0,         // reset the batch, append, send nothing yet
    ComSendAppend = 1,           // append behind the frames already queued
    ComSendAppendAndStart = 2,   // append, then start writing the batch
    ComSendNewBatchAndStart = 3, // reset, append, start
    ComSendNow = 4
};
