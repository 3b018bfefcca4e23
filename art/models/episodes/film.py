"""Renders a staged cartoon, lays its title card over the opening, and writes Cartoons/NAME.mp4 and Previews/NAME.jpg.

The picture is EEVEE's: soft and free of grain, so the encoder spends its bits on the acting and not on noise.
"""
import re
import subprocess
import wave
from pathlib import Path
from tempfile import TemporaryDirectory

import bpy
import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

from kit import settings
from kit.palette import PALETTE
from kit.sound.mastering import PEAK_LIMIT
from kit.sound.signals import RATE
from models.episodes.stage import ASSETS, FPS, frame_of

SIZE = (640, 360)
PREVIEW_SIZE = (640, 368)  # The cell's aspect.
PREVIEW_QUALITY = 84
MOVIE_LIMIT = 600_000  # Bytes: the game's assets must stay small.
PREVIEW_LIMIT = 60_000
LOUDNESS = (-19.0, -17.0)  # LUFS, as a player's meter reads the encoded sound: all the cartoons alike.
FONT = ASSETS / "Fonts/Faces/comfortaa_bold.ttf"
CARD_SECONDS = (0.2, 2.3)  # The title pops up and shrinks away again over the opening.
QUALITIES = (30, 31, 32, 33)  # The encoder's CRF: the first whose film fits MOVIE_LIMIT, so a busy one still ships.
VIDEO = ["-c:v", "libx264", "-preset", "slow", "-profile:v", "high", "-pix_fmt", "yuv420p", "-tune", "animation"]
AUDIO = ["-c:a", "aac", "-b:a", "80k", "-ac", "2", "-ar", str(RATE)]


def make(out, stage, name, title, soundtrack, preview_time):
    """`soundtrack` is stereo samples as long as the stage; `preview_time` picks the preview's frame."""
    stage.finish_cameras()
    _set_up_renderer(stage.scene)
    with TemporaryDirectory(prefix="episode-") as folder:
        frames = Path(folder)
        sound = frames / "sound.wav"
        _write_wave(sound, soundtrack)
        _check_sound(sound, frames / "sound.m4a")  # Before the long render, not after it.
        stage.scene.render.filepath = str(frames / "f")
        bpy.ops.render.render(animation=True)
        shots = sorted(frames.glob("f*.png"))
        for index, path in enumerate(shots):
            _lay_title(path, title, index / FPS)
        movie = out / "Cartoons" / f"{name}.mp4"
        movie.parent.mkdir(parents=True, exist_ok=True)
        _encode(frames, sound, movie)
        preview = out / "Previews" / f"{name}.jpg"
        _write_preview(stage, preview, preview_time, frames)
        _check_size(preview, PREVIEW_LIMIT)


def _encode(frames, sound, movie):
    """Tries each of QUALITIES in turn, rather than throwing the long render away over a few kilobytes."""
    for quality in QUALITIES:
        subprocess.run(["ffmpeg", "-v", "error", "-y", "-framerate", str(FPS), "-start_number", "1", "-i",
                        str(frames / "f%04d.png"), "-i", str(sound), *VIDEO, "-crf", str(quality), *AUDIO, "-shortest",
                        "-movflags", "+faststart", "-map_metadata", "-1", "-fflags", "+bitexact", str(movie)],
                       check=True)
        if movie.stat().st_size <= MOVIE_LIMIT:
            return
    _check_size(movie, MOVIE_LIMIT)


def _check_sound(sound, encoded):
    """Encodes the sound as the film will, and measures it as a player does: the encoder raises some peaks."""
    subprocess.run(["ffmpeg", "-v", "error", "-y", "-i", str(sound), *AUDIO, str(encoded)], check=True)
    meter = subprocess.run(["ffmpeg", "-nostats", "-i", str(encoded), "-af", "ebur128=peak=true", "-f", "null", "-"],
                           capture_output=True, text=True, check=True).stderr
    summary = meter[meter.rindex("Summary:"):]
    loudness = float(re.search(r"I:\s+(-?[\d.]+) LUFS", summary).group(1))
    peak = float(re.search(r"Peak:\s+(-?[\d.]+|-inf) dBFS", summary).group(1))
    low, high = LOUDNESS
    if not low <= loudness <= high or peak > PEAK_LIMIT:
        raise RuntimeError(f"the encoded sound is {loudness} LUFS with a true peak of {peak} dBFS")


def _check_size(path, limit):
    if path.stat().st_size > limit:
        raise RuntimeError(f"{path.name} is {path.stat().st_size} bytes, over its limit of {limit}")


def _set_up_renderer(scene):
    scene.render.engine = "BLENDER_EEVEE"
    scene.view_settings.view_transform = "Standard"  # As the game draws, with no tone curve.
    scene.render.resolution_x, scene.render.resolution_y = SIZE
    scene.render.resolution_percentage = 50 if settings.QUICK else 100
    scene.render.image_settings.file_format = "PNG"
    scene.render.threads_mode = "AUTO"
    eevee = scene.eevee
    eevee.taa_render_samples = 4 if settings.QUICK else 8
    # Soft shadows would render the shadow maps again for every sample; the sun's breadth is softness enough.
    eevee.use_soft_shadows, eevee.use_gtao = False, True
    eevee.gtao_distance, eevee.gtao_factor = 0.35, 0.8
    eevee.shadow_cascade_size, eevee.shadow_cube_size = "1024", "512"
    scene.render.filter_size = 1.3


def _lay_title(path, title, time):
    """A chunky cream card with the title, which springs up, holds and shrinks away."""
    start, end = CARD_SECONDS
    if not start <= time <= end:
        return
    grow = min((time - start) / 0.35, 1)
    shrink = min(max((end - time) / 0.3, 0), 1)
    scale = (1 + 0.12 * np.sin(np.pi * grow)) * grow * shrink ** 0.6
    if scale < 0.02:
        return
    frame = Image.open(path).convert("RGBA")
    card = _title_card(title, frame.width)
    size = (max(1, round(card.width * scale)), max(1, round(card.height * scale)))
    card = card.resize(size, Image.LANCZOS)
    frame.alpha_composite(card, ((frame.width - size[0]) // 2, round(frame.height * 0.16) + (card.height - size[1]) // 2))
    frame.convert("RGB").save(path)


def _title_card(title, width):
    ink, cream, butter = (f"#{PALETTE[name]}" for name in ("outline", "cream", "butter"))
    font = ImageFont.truetype(str(FONT), round(width * 0.07))
    left, top, right, bottom = font.getbbox(title)
    pad = round(width * 0.045)
    box = (right - left + 2 * pad, bottom - top + 2 * pad)
    card = Image.new("RGBA", (box[0] + 24, box[1] + 24), (0, 0, 0, 0))
    shadow = Image.new("RGBA", card.size, (0, 0, 0, 0))
    ImageDraw.Draw(shadow).rounded_rectangle((12, 18, 12 + box[0], 18 + box[1]), pad, fill=(74, 33, 112, 110))
    card.alpha_composite(shadow.filter(ImageFilter.GaussianBlur(5)))
    draw = ImageDraw.Draw(card)
    draw.rounded_rectangle((12, 12, 12 + box[0], 12 + box[1]), pad, fill=cream, outline=ink, width=5)
    draw.rounded_rectangle((20, 20, 4 + box[0], 4 + box[1]), pad - 8, outline=butter, width=3)
    draw.text((12 + pad - left, 12 + pad - top), title, font=font, fill=ink)
    return card


def _write_wave(path, sound):
    pcm = np.round(np.clip(sound, -1, 1) * 32767).astype("<i2")
    with wave.open(str(path), "wb") as file:
        file.setnchannels(2)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(pcm.tobytes())


def _write_preview(stage, path, time, folder):
    """The key frame again, rendered at the cell's aspect rather than cropped."""
    scene = stage.scene
    scene.render.resolution_x, scene.render.resolution_y = PREVIEW_SIZE
    scene.render.resolution_percentage = 100
    scene.frame_set(frame_of(time))
    scene.render.filepath = str(folder / "preview.png")
    bpy.ops.render.render(write_still=True)
    path.parent.mkdir(parents=True, exist_ok=True)
    Image.open(folder / "preview.png").convert("RGB").save(path, quality=PREVIEW_QUALITY, optimize=True)
